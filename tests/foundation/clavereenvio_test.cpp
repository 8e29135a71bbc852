#include "foundation/clavereenvio.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The same posting sent again carries the key of its first sending; another
// posting, or the same one once answered, draws a new key.
TEST(ClaveDeReenvio, UnReenvioLlevaLaClaveDelPrimerEnvio) {
  ClaveDeReenvio reenvio;
  const std::string primera = reenvio.para("pago 1");
  EXPECT_EQ(primera.size(), 32u);
  EXPECT_EQ(primera.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_FALSE(reenvio.reenviada());
  EXPECT_EQ(reenvio.para("pago 1"), primera);
  EXPECT_TRUE(reenvio.reenviada());
  const std::string otra = reenvio.para("pago 2");
  EXPECT_NE(otra, primera);
  EXPECT_FALSE(reenvio.reenviada());
  reenvio.olvida();
  EXPECT_NE(reenvio.para("pago 2"), otra);
  EXPECT_FALSE(reenvio.reenviada());
}

}  // namespace

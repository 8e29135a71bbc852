#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// Every test program runs with its own empty HOME (the toolkit keeps its
// settings there) and with the stand-in outside programs first on PATH, so
// nothing is ever printed or opened for real.
int main(int argc, char** argv) {
  char home[] = "/tmp/coop-home-XXXXXX";
  if (mkdtemp(home)) setenv("HOME", home, 1);
  const char* path = std::getenv("PATH");
  setenv("PATH", (std::string(TEST_SUPPORT_BIN) + ":" + (path ? path : "/usr/bin:/bin")).c_str(), 1);
  ::testing::InitGoogleTest(&argc, argv);
  const int resultado = RUN_ALL_TESTS();
  std::error_code ignorado;
  std::filesystem::remove_all(home, ignorado);
  return resultado;
}

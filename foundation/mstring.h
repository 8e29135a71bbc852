#ifndef FOUNDATION_MSTRING_H
#define FOUNDATION_MSTRING_H

// Owns one heap copy of a free text of any length (remarks, notices, print
// formats) where a fixed-width field would not do. A holder that holds
// nothing reads as the empty text.
class Texto {
public:
  Texto() = default;
  explicit Texto(const char* s);
  explicit Texto(int n);
  Texto(const Texto& other);
  Texto& operator=(const Texto&) = delete;
  ~Texto();

  char* setTexto(const char* s);
  char* getTexto(char* buffer) const;
  int getLen() const;

private:
  char* texto = nullptr;
};

#endif

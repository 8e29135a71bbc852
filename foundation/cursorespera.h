#ifndef FOUNDATION_CURSORESPERA_H
#define FOUNDATION_CURSORESPERA_H

#include <fx.h>

// The wait cursor while a long step runs, off again however it ends.
class CursorDeEspera {
public:
  explicit CursorDeEspera(FXApp* app) : app(app) { app->beginWaitCursor(); }
  ~CursorDeEspera() { app->endWaitCursor(); }
  CursorDeEspera(const CursorDeEspera&) = delete;
  CursorDeEspera& operator=(const CursorDeEspera&) = delete;

private:
  FXApp* app;
};

#endif

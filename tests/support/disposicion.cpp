#include "support/disposicion.h"

#include <functional>
#include <set>

namespace {

// What a user clicks or types into, and the values shown in a sunken frame
// (totals, the connection line). Their own insides (a combo's field and
// arrow, a table's editor and scroll bars) belong to them and are not
// looked at apart.
bool esControl(FXWindow* w) {
  const auto* etiqueta = dynamic_cast<FXLabel*>(w);
  if (etiqueta && (etiqueta->getFrameStyle() & FRAME_SUNKEN)) return true;
  return dynamic_cast<FXButton*>(w) || dynamic_cast<FXToggleButton*>(w) || dynamic_cast<FXCheckButton*>(w) ||
         dynamic_cast<FXRadioButton*>(w) || dynamic_cast<FXMenuButton*>(w) || dynamic_cast<FXTextField*>(w) ||
         dynamic_cast<FXText*>(w) || dynamic_cast<FXList*>(w) || dynamic_cast<FXTable*>(w) ||
         dynamic_cast<FXComboBox*>(w) || dynamic_cast<FXListBox*>(w) || dynamic_cast<FXTreeList*>(w) ||
         dynamic_cast<FXIconList*>(w) || dynamic_cast<FXSpinner*>(w);
}

// The text a user reads on a control, or beside it, and the group it is in.
std::string nombre(FXWindow* w) {
  std::string texto = w->getClassName();
  FXString leyenda;
  if (auto* etiqueta = dynamic_cast<FXLabel*>(w)) {
    leyenda = etiqueta->getText();
  } else if (auto* anterior = dynamic_cast<FXLabel*>(w->getPrev())) {
    leyenda = anterior->getText();
  }
  leyenda = leyenda.section('\t', 0);
  if (!leyenda.empty()) texto += std::string(" «") + leyenda.text() + "»";
  for (FXWindow* p = w->getParent(); p; p = p->getParent()) {
    if (auto* grupo = dynamic_cast<FXGroupBox*>(p); grupo && !grupo->getText().empty()) {
      texto += std::string(" en «") + grupo->getText().text() + "»";
      break;
    }
  }
  return texto;
}

std::string medidas(FXint x, FXint y, FXint ancho, FXint alto) {
  return "(" + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(ancho) + "x" +
         std::to_string(alto) + ")";
}

// Inside the viewport, or inside the contents where the scroll bar of that
// direction is there to bring it into view.
bool alcanzable(FXScrollArea& area, FXint x, FXint y, FXint ancho, FXint alto) {
  const auto cabe = [](FXint desde, FXint largo, FXint limite) {
    return desde >= 0 && desde + largo <= limite;
  };
  const bool enX =
      cabe(x, ancho, area.getViewportWidth()) ||
      (area.horizontalScrollBar()->shown() && cabe(x - area.getXPosition(), ancho, area.getContentWidth()));
  const bool enY =
      cabe(y, alto, area.getViewportHeight()) ||
      (area.verticalScrollBar()->shown() && cabe(y - area.getYPosition(), alto, area.getContentHeight()));
  return enX && enY;
}

// Why a control can't be reached, or "" when it can. `hasta` is the last
// parent that must hold it.
std::string revisaControl(FXWindow* control, FXWindow* hasta) {
  FXint x = 0, y = 0, ancho = control->getWidth(), alto = control->getHeight();
  if (ancho <= 0 || alto <= 0) return nombre(control) + " no tiene tamaño " + medidas(0, 0, ancho, alto);
  FXWindow* hijo = control;
  for (FXWindow* padre = control->getParent(); padre; hijo = padre, padre = padre->getParent()) {
    x += hijo->getX();
    y += hijo->getY();
    if (auto* area = dynamic_cast<FXScrollArea*>(padre)) {
      if (!alcanzable(*area, x, y, ancho, alto))
        return nombre(control) + " queda fuera de la vista de " + padre->getClassName() + " " +
               medidas(x, y, ancho, alto);
      // Beyond the area only the area itself shows.
      x = y = 0;
      ancho = area->getWidth();
      alto = area->getHeight();
    } else if (x < 0 || y < 0 || x + ancho > padre->getWidth() || y + alto > padre->getHeight()) {
      return nombre(control) + " se sale de " + padre->getClassName() + " " + medidas(x, y, ancho, alto) +
             " de " + std::to_string(padre->getWidth()) + "x" + std::to_string(padre->getHeight());
    }
    if (padre == hasta) break;
  }
  return "";
}

// Two controls of one parent laid over each other: the one below can't be
// read or clicked where the other covers it (a bar too narrow for its keys).
std::string revisaEncimados(FXWindow* control, FXWindow* antes) {
  const bool apartados = control->getX() >= antes->getX() + antes->getWidth() ||
                         antes->getX() >= control->getX() + control->getWidth() ||
                         control->getY() >= antes->getY() + antes->getHeight() ||
                         antes->getY() >= control->getY() + control->getHeight();
  return apartados ? "" : nombre(control) + " queda encima de " + nombre(antes);
}

void revisaVisibles(FXWindow* raiz, FXWindow* hasta, std::vector<std::string>& fallas,
                    std::set<std::string>& vistas) {
  std::vector<FXWindow*> hermanos;
  for (FXWindow* w = raiz->getFirst(); w; w = w->getNext()) {
    if (!w->shown()) continue;
    if (!esControl(w)) {
      revisaVisibles(w, hasta, fallas, vistas);
      continue;
    }
    std::string falla = revisaControl(w, hasta);
    for (auto antes = hermanos.begin(); falla.empty() && antes != hermanos.end(); ++antes)
      falla = revisaEncimados(w, *antes);
    hermanos.push_back(w);
    if (!falla.empty() && vistas.insert(falla).second) fallas.push_back(falla);
  }
}

// Switchers and tab books show one page at a time.
int paginas(FXWindow* w) {
  if (dynamic_cast<FXSwitcher*>(w)) return w->numChildren();
  if (dynamic_cast<FXTabBook*>(w)) return w->numChildren() / 2;
  return 0;
}

void muestraPagina(FXWindow* paginador, int pagina) {
  if (auto* s = dynamic_cast<FXSwitcher*>(paginador)) s->setCurrent(pagina);
  if (auto* t = dynamic_cast<FXTabBook*>(paginador)) t->setCurrent(pagina);
}

// Turns every switcher or tab book above `w` to the page that holds it.
void muestraCamino(FXWindow* w, FXWindow* ventana) {
  for (FXWindow* hijo = w; hijo != ventana && hijo->getParent(); hijo = hijo->getParent()) {
    FXWindow* padre = hijo->getParent();
    if (dynamic_cast<FXSwitcher*>(padre)) muestraPagina(padre, padre->indexOfChild(hijo));
    if (dynamic_cast<FXTabBook*>(padre)) muestraPagina(padre, padre->indexOfChild(hijo) / 2);
  }
}

void buscaPaginadores(FXWindow* raiz, std::vector<FXWindow*>& encontrados) {
  for (FXWindow* w = raiz->getFirst(); w; w = w->getNext()) {
    if (paginas(w) > 0) encontrados.push_back(w);
    buscaPaginadores(w, encontrados);
  }
}

void disponDesde(FXWindow* w) {
  w->layout();
  for (FXWindow* hijo = w->getFirst(); hijo; hijo = hijo->getNext()) disponDesde(hijo);
}

}  // namespace

void disponTodo(FXWindow& ventana) { disponDesde(&ventana); }

void abreALaMedidaDePantalla(FXApp& app) {
  app.reg().writeIntEntry("VENTANA", "ancho", kAnchoPantalla);
  app.reg().writeIntEntry("VENTANA", "alto", kAltoPantalla);
  app.reg().writeIntEntry("VENTANA", "maximizada", 0);
}

std::string excedePantalla(const FXWindow& ventana) {
  if (ventana.getWidth() <= kAnchoPantalla && ventana.getHeight() <= kAltoPantalla) return "";
  return std::string(ventana.getClassName()) + " mide " + std::to_string(ventana.getWidth()) + "x" +
         std::to_string(ventana.getHeight()) + " y no cabe en una pantalla de " +
         std::to_string(kAnchoPantalla) + "x" + std::to_string(kAltoPantalla);
}

std::vector<std::string> controlesQueSeHacenPasarPorLaVentana(const FXWindow& ventana) {
  std::vector<std::string> fallas;
  const std::function<void(const FXWindow*)> revisa = [&](const FXWindow* w) {
    for (const FXWindow* hija = w->getFirst(); hija; hija = hija->getNext()) {
      if (dynamic_cast<FXShell*>(hija->getTarget()) && hija->getSelector() == 0)
        fallas.push_back(std::string(hija->getClassName()) + " manda sus eventos a " +
                         dynamic_cast<FXShell*>(hija->getTarget())->getClassName() + " con el mensaje 0");
      revisa(hija);
    }
  };
  revisa(&ventana);
  return fallas;
}

std::vector<std::string> controlesFueraDeVista(FXWindow& ventana) {
  FXWindow* hasta = dynamic_cast<FXMDIChild*>(&ventana) ? ventana.getParent() : &ventana;
  std::vector<std::string> fallas;
  std::set<std::string> vistas;
  const auto revisa = [&] {
    disponTodo(ventana);
    revisaVisibles(&ventana, hasta, fallas, vistas);
  };
  revisa();
  std::vector<FXWindow*> paginadores;
  buscaPaginadores(&ventana, paginadores);
  for (FXWindow* paginador : paginadores) {
    muestraCamino(paginador, &ventana);
    for (int pagina = 0; pagina < paginas(paginador); ++pagina) {
      muestraPagina(paginador, pagina);
      revisa();
    }
    muestraPagina(paginador, 0);
  }
  return fallas;
}

#include "FlatToolBar.h"

namespace tovu {

void TFlatToolBar::paintEvent(QPaintEvent*) {
    // The bar is not movable, so there is no handle to draw either.
}

}  // namespace tovu

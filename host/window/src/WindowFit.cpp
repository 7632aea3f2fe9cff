// Sizing and placing the window within its screen.
// SPDX-License-Identifier: Apache-2.0
#include "WindowFit.h"

#include <QScreen>
#include <QScrollBar>
#include <algorithm>

namespace velbatch {

// Works out window sizes and positions from size hints, font height and the screen's available
// area. The scroll area passes on its panel's full size hint, FirstSize caps such a hint before
// the window is shown, and FitOnScreen corrects the real frame afterwards.
PanelScroll::PanelScroll(QWidget* panel) {
  setObjectName("panelScroll");
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  setWidget(panel);
}

QSize PanelScroll::sizeHint() const {
  // Qt's scroll area asks for no more than 36 by 24 lines of text: the panel's whole.
  const int frame = 2 * frameWidth();
  return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
}

// A line height of 16 gives a frame 8 wide and 40 high.
QSize GuessedFrame(const QWidget& window) {
  const int line = window.fontMetrics().height();
  return {line / 2, 2 * line + line / 2};
}

QSize FirstSize(const QWidget& window, QSize frame) {
  const QSize wanted = window.sizeHint().expandedTo(window.minimumSizeHint());
  if (!window.screen()) return wanted;
  return wanted.boundedTo(window.screen()->availableGeometry().size() - frame);
}

void FitOnScreen(QWidget& window) {
  if (!window.screen()) return;
  const QRect room = window.screen()->availableGeometry();
  const QRect frame = window.frameGeometry();
  // What the frame adds around the contents: resize takes the size without it, move the position
  // with it.
  const QSize margins = frame.size() - window.size();
  const QSize size = window.size().boundedTo(room.size() - margins).expandedTo(window.minimumSize());
  if (size != window.size()) window.resize(size);
  QRect placed(frame.topLeft(), size + margins);
  // Right and bottom go first, so that a window whose minimum size exceeds the area still keeps
  // its top left corner on it.
  placed.moveRight(std::min(placed.right(), room.right()));
  placed.moveBottom(std::min(placed.bottom(), room.bottom()));
  placed.moveLeft(std::max(placed.left(), room.left()));
  placed.moveTop(std::max(placed.top(), room.top()));
  if (placed.topLeft() != frame.topLeft()) window.move(placed.topLeft());
}

}  // namespace velbatch

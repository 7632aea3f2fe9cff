// The window on its screen: a panel that scrolls where the screen is smaller than it, and
// a window that fits the screen with its frame.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QScrollArea>
#include <QSize>

namespace velbatch {

// The panel's place in the window: as large as the panel asks where there is room, and
// scrolling where there is not, so that the window's least size fits any screen.
class PanelScroll : public QScrollArea {
public:
  explicit PanelScroll(QWidget* panel);
  QSize sizeHint() const override;
};

// The size the window first takes: the one its contents ask, within the screen's
// available area less the frame the window manager will give it (`frame`: that frame's
// size; a guess until the window is first shown).
QSize FirstSize(const QWidget& window, QSize frame);

// A frame's size to reckon with before the window manager has told it: a title bar and
// thin borders.
QSize GuessedFrame(const QWidget& window);

// Makes the shown window, frame and all, fit its screen's available area: as large as it
// is where that fits, smaller where not, and moved so that none of it is off the area.
void FitOnScreen(QWidget& window);

}  // namespace velbatch

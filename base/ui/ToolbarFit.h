#pragma once
// Measures of a tool bar's items as it lays them out, and panels sized to
// hold a tool bar.
class QAction;
class QToolBar;
class QWidget;

namespace tw {

// The left edge and width, in the tool bar's pixels, of the item as laid
// out; 0 when the tool bar does not show it.
int ToolbarItemLeft(const QToolBar* toolbar, QAction* item);
int ToolbarItemWidth(const QToolBar* toolbar, QAction* item);

// The panel's height (width) becomes the tool bar's laid-out height
// (width) + 2, the tool bar being given room to lay itself out first.
void FitPanelHeightToToolbar(QWidget* panel, QToolBar* toolbar);
void FitPanelWidthToToolbar(QWidget* panel, QToolBar* toolbar);

}  // namespace tw

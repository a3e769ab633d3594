/*
 * Declares a page of font controls for reports: a font name list, two size boxes, an underline
 * box, a zoom list and a sample. The getters hand out the page's own controls. Fill is reached
 * through FillPage in the base, which holds the filling guard around it.
 */
#pragma once
// The Report fonts page of the Presentation options.
#include <QComboBox>

#include "controls/ui/ColorComboBox.h"
#include "controls/ui/NumberEdit.h"
#include "shell/OptionsFontsRules.h"
#include "shell/ui/OptionsPage.h"
#include "shell/ui/ReportFontSample.h"

namespace tw {

class TOptionsFonts : public TOptionsPage {
  Q_OBJECT
 public:
  explicit TOptionsFonts(TPresOptionsHost& host);

  QComboBox* FontName() const { return fontName_; }
  TNumberEdit* TitleSizeEdit() const { return titleSize_; }
  TNumberEdit* MainSizeEdit() const { return mainSize_; }
  QComboBox* ZoomEdit() const { return zoom_; }

 protected:
  void Fill() override;

 private:
  TNumberEdit* SizeEdit();
  TColorComboBox* ColourBox(int& field);
  void LeaveZoom();
  void Redraw();

  TOptionsFontsRules rules_;
  QComboBox* fontName_;
  TNumberEdit* titleSize_;
  TNumberEdit* mainSize_;
  QCheckBox* underline_;
  QComboBox* zoom_;
  TReportFontSample* sample_;
  std::vector<std::function<void()>> fillers_;
};

}  // namespace tw

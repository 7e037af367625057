#pragma once

#include <QListWidget>

#include "framework/textdisp/text_disp_colors.h"

namespace keswin {

/// The attribute list of the Colors page: one row per element of the colour block, each drawn in
/// the element's own colours from the working block; the selected row is framed in its foreground.
class CAttributeListBox final : public QListWidget {
    Q_OBJECT
public:
    CAttributeListBox(const CTextDispColors& colors, QWidget* parent);
    const CTextDispColors& Colors() const { return colors_; }

private:
    const CTextDispColors& colors_;
};

}  // namespace keswin

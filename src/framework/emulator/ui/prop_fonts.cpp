/*
 * Edits the terminal font's cell size, either as fixed numbers or as a size computed from the
 * session window, and shows a sample of it. ExchangeSettings moves values between the options
 * record and the members, UpdateData between members and widgets, and UpdateSizes then computes
 * the automatic size, enables dependent controls and redraws the preview. A user edit runs the
 * same chain: save the widgets, then UpdateSizes. The loading_ flag is shared by these methods to
 * tell changes made by code from edits by the user.
 */
#include "framework/emulator/ui/prop_fonts.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/emulator/ui/emulation_texts.h"
#include "framework/textdisp/text_disp_buffer.h"

namespace keswin {

using namespace emulation_text;

namespace {
// The spin box ranges and the clamps in UpdateData use the same limits; if they differed, an
// untouched field could look edited and overwrite its stored value.
constexpr int kMinWidth = 3, kMaxWidth = 15, kMinHeight = 4, kMaxHeight = 37;

// With tracking off, valueChanged comes once an entry is complete, so half-typed numbers don't
// trigger a recalculation. An entry that is out of range is corrected to the nearest limit, not
// reset to the previous value.
QSpinBox* SizeBox(int low, int high, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(low, high);
    box->setKeyboardTracking(false);
    box->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    return box;
}
}  // namespace

CPropFonts::CPropFonts(const EmulationSheetPersonality& personality)
    : CPropBase(2862, TabFonts, personality) {
    auto* layout = new QVBoxLayout(this);
    auto* size = new QGroupBox(Text(FontSize), this);
    auto* form = new QFormLayout(size);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    width_box_ = SizeBox(kMinWidth, kMaxWidth, size);
    height_box_ = SizeBox(kMinHeight, kMaxHeight, size);
    min_width_box_ = SizeBox(kMinWidth, kMaxWidth, size);
    min_height_box_ = SizeBox(kMinHeight, kMaxHeight, size);
    form->addRow(Text(FontWidth), width_box_);
    form->addRow(Text(FontHeight), height_box_);
    auto_size_box_ = new QCheckBox(Text(AutoSizeFonts), size);
    form->addRow(auto_size_box_);
    min_width_label_ = new QLabel(Text(MinWidth), size);
    min_width_label_->setBuddy(min_width_box_);
    min_height_label_ = new QLabel(Text(MinHeight), size);
    min_height_label_->setBuddy(min_height_box_);
    form->addRow(min_width_label_, min_width_box_);
    form->addRow(min_height_label_, min_height_box_);
    snap_box_ = new QCheckBox(Text(SnapWindow), size);
    form->addRow(snap_box_);
    layout->addWidget(size);

    auto* preview_group = new QGroupBox(Text(Preview), this);
    auto* preview_layout = new QVBoxLayout(preview_group);
    preview_ = new QLabel(preview_group);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setMinimumHeight(60);
    // A label doesn't paint its own background by default; without this the black Window colour
    // set below would not show.
    preview_->setAutoFillBackground(true);
    QPalette palette = preview_->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
    preview_->setPalette(palette);
    preview_->setFrameShape(QFrame::Box);
    preview_layout->addWidget(preview_);
    layout->addWidget(preview_group);
    layout->addStretch();

    SetPageHelp(HelpFile, {{width_box_, 2108},
                           {height_box_, 2124},
                           {min_width_box_, 2103},
                           {min_height_box_, 2117},
                           {auto_size_box_, 3020},
                           {snap_box_, 3021}});
    // Saving first brings auto_size_ up to date, which UpdateSizes depends on. When the box has
    // just been cleared, the computed size still in the fields is saved as the preferred size.
    connect(auto_size_box_, &QCheckBox::clicked, this, [this] {
        UpdateData(true);
        UpdateSizes();
    });
    for (QSpinBox* box : {width_box_, height_box_})
        connect(box, &QSpinBox::valueChanged, this, &CPropFonts::OnSizeEdited);
    // Editing a minimum leaves auto-sizing on and only computes the size again, so these boxes
    // don't share OnSizeEdited with the two above.
    for (QSpinBox* box : {min_width_box_, min_height_box_})
        connect(box, &QSpinBox::valueChanged, this, [this] {
            if (loading_) return;
            UpdateData(true);
            UpdateSizes();
        });
}

void CPropFonts::ExchangeSettings(CTextDispOptions& fonts, CTextDispBuffer* buffer, int direction) {
    if (direction == 0) {
        // The pointer is kept without ownership and used whenever sizes are recomputed, so the
        // buffer must outlive that use. It may be null, in which case no automatic size is
        // computed. The storing direction ignores the argument.
        buffer_ = buffer;
        width_ = fonts.preferred_width;
        height_ = fonts.preferred_height;
        min_width_ = fonts.min_font_width;
        min_height_ = fonts.min_font_height;
        auto_size_ = fonts.use_default_font_size;
        snap_ = fonts.auto_size_window;
        UpdateIfShown(false);
        return;
    }
    UpdateIfShown(true);
    fonts.preferred_width = width_;
    fonts.preferred_height = height_;
    fonts.min_font_width = min_width_;
    fonts.min_font_height = min_height_;
    fonts.use_default_font_size = auto_size_;
    fonts.auto_size_window = snap_;
}

bool CPropFonts::UpdateData(bool save) {
    if (save) {
        // With auto-size on the width and height fields show the computed size; the stored
        // preferred size stays.
        auto_size_ = auto_size_box_->isChecked();
        if (!auto_size_) {
            // A field counts as edited only if it differs from the clamped stored value. A stored
            // width of 20 is shown as 15 and stays 20 until the user enters something else, such
            // as 10.
            if (width_box_->value() != std::clamp(width_, kMinWidth, kMaxWidth)) width_ = width_box_->value();
            if (height_box_->value() != std::clamp(height_, kMinHeight, kMaxHeight))
                height_ = height_box_->value();
        }
        if (min_width_box_->value() != std::clamp(min_width_, kMinWidth, kMaxWidth))
            min_width_ = min_width_box_->value();
        if (min_height_box_->value() != std::clamp(min_height_, kMinHeight, kMaxHeight))
            min_height_ = min_height_box_->value();
        // Snapping the window goes only with auto-sizing, so the setting is dropped when
        // auto-sizing is off.
        snap_ = auto_size_ && snap_box_->isChecked();
        return true;
    }
    // setValue emits valueChanged. Unguarded, setting the width would run OnSizeEdited, which
    // would untick auto-size and read back fields that are not loaded yet.
    loading_ = true;
    auto_size_box_->setChecked(auto_size_);
    width_box_->setValue(std::clamp(width_, kMinWidth, kMaxWidth));
    height_box_->setValue(std::clamp(height_, kMinHeight, kMaxHeight));
    min_width_box_->setValue(std::clamp(min_width_, kMinWidth, kMaxWidth));
    min_height_box_->setValue(std::clamp(min_height_, kMinHeight, kMaxHeight));
    snap_box_->setChecked(snap_);
    loading_ = false;
    // Called after the flag is cleared, because UpdateSizes sets and clears loading_ itself.
    UpdateSizes();
    return true;
}

void CPropFonts::UpdateSizes() {
    // Guards the writes to the size boxes; otherwise showing a computed size would count as a
    // manual edit and end auto-sizing.
    loading_ = true;
    if (auto_size_ && buffer_ && buffer_->surface()) {
        const PixelRect client = buffer_->surface()->ClientRect();
        // Works on copies so that the preferred size in width_ and height_ isn't replaced by the
        // computed one.
        int width = width_, height = height_;
        CalcDisplayCellSize(client.Width(), client.Height(), std::max(buffer_->visible_rows(), 1),
                            std::max(buffer_->visible_columns(), 1), min_width_, min_height_, &width,
                            &height);
        width_box_->setValue(std::clamp(width, kMinWidth, kMaxWidth));
        height_box_->setValue(std::clamp(height, kMinHeight, kMaxHeight));
    }
    for (QWidget* widget : std::initializer_list<QWidget*>{min_width_box_, min_height_box_, min_width_label_,
                                                           min_height_label_, snap_box_})
        widget->setEnabled(auto_size_);
    if (!auto_size_) snap_box_->setChecked(false);
    loading_ = false;
    UpdatePreview();
}

// Clearing the box must come before UpdateData, which reads auto_size_ from it and skips width and
// height while it is on. If auto-sizing shows 9 x 16 and the user enters width 10, both 10 and 16
// become the preferred size.
void CPropFonts::OnSizeEdited() {
    if (loading_) return;
    // A size typed by hand ends auto-sizing.
    if (auto_size_box_->isChecked()) {
        auto_size_box_->setChecked(false);
        auto_size_ = false;
    }
    UpdateData(true);
    UpdateSizes();
}

void CPropFonts::UpdatePreview() {
    const int width = width_box_->value(), height = height_box_->value();
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(height);
    // Stretch is a percentage, and a cell half as wide as it is high counts as 100. A cell of 8 x
    // 14 gives 1600 / 14 = 114; 3 x 37 gives 16, raised to 25, and 15 x 4 gives 750, cut to 400.
    font.setStretch(std::clamp(width * 100 * 2 / std::max(height, 1), 25, 400));
    preview_->setFont(font);
    preview_->setText(Text(SampleFont).arg(width).arg(height));
}

}  // namespace keswin

/*
 * Edits the printer fonts for the normal and alternate screen size, plus a form feed option. Index
 * 0 is the normal font and 1 the alternate one in the arrays for font records, size texts and
 * controls alike. ExchangeSettings fills these from the print settings or writes them back, and
 * UpdateData shows them or reads the check boxes. A font itself changes only through ChooseFont,
 * which updates the members and then refreshes the widgets.
 */
#include "framework/emulator/ui/prop_printer.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <charconv>

#include "framework/emulator/ui/emulation_texts.h"
#include "utility/ui/loc_font_dialog.h"
#include "utility/ui/loc_text.h"

namespace keswin {

using namespace emulation_text;

namespace {
// Parses the leading digits of a size text. Empty text, text without a number and a number too
// large for int all leave the result at 0; "12" gives 12.
int SizeOf(const QString& text) {
    const std::string bytes = text.trimmed().toStdString();
    int value = 0;
    std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    return value;
}
}  // namespace

CPropPrinter::CPropPrinter(const EmulationSheetPersonality& personality)
    : CPropBase(2103, TabPrinter, personality) {
    auto* layout = new QVBoxLayout(this);
    auto* normal = new QGroupBox(Text(NormalFont), this);
    BuildFont(0, normal, UseDefaultNormal, SetNormalFont);
    layout->addWidget(normal);
    auto* alternate = new QGroupBox(Text(AlternateFont), this);
    BuildFont(1, alternate, UseDefaultAlternate, SetAlternateFont);
    layout->addWidget(alternate);
    form_feed_box_ = new QCheckBox(Text(FormFeed), this);
    layout->addWidget(form_feed_box_);
    layout->addStretch();
    // The help table reads the control pointers, so both BuildFont calls must have run before it.
    SetPageHelp(HelpFile, {{fonts_[0].use_default_box, 2132},
                           {fonts_[0].set_font, 2121},
                           {fonts_[1].use_default_box, 2131},
                           {fonts_[1].set_font, 2115},
                           {form_feed_box_, 1058}});
}

void CPropPrinter::BuildFont(int mode, QWidget* group, unsigned use_default, unsigned set_font) {
    auto& controls = fonts_[mode];
    auto* grid = new QGridLayout(group);
    controls.use_default_box = new QCheckBox(Text(use_default), group);
    controls.set_font = new QPushButton(Text(set_font), group);
    grid->addWidget(controls.use_default_box, 0, 0, 1, 2);
    grid->addWidget(controls.set_font, 0, 2);
    const unsigned labels[] = {FontFace, FontPointSize, FontStyle};
    // Addresses of the members are listed so that the loop can create each value label and store
    // it in face, size or style, in the same order as the captions.
    QLabel** values[] = {&controls.face, &controls.size, &controls.style};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(Text(labels[i]), group);
        *values[i] = new QLabel(group);
        (*values[i])->setMinimumWidth(160);
        grid->addWidget(label, i + 1, 0);
        grid->addWidget(*values[i], i + 1, 1, 1, 2);
        controls.details << label << *values[i];
    }
    // The list holds what makes sense only for a font of the user's own: captions, values and the
    // button. The check box stays out of it, or it could not be ticked off again once the group is
    // disabled.
    controls.details << controls.set_font;
    grid->setColumnStretch(1, 1);
    connect(controls.use_default_box, &QCheckBox::clicked, this, [this, mode] { EnableFont(mode); });
    connect(controls.set_font, &QPushButton::clicked, this, [this, mode] { ChooseFont(mode); });
}

QString CPropPrinter::SizeText(int point_size) {
    return point_size >= 1 && point_size <= 80 ? QString::number(point_size) : QString();
}

void CPropPrinter::ExchangeSettings(CTextDispPrintSettings& settings, int direction) {
    // The order must match the mode index used by the other arrays.
    CPrintFontInfo* records[] = {&settings.normal_font, &settings.alternate_font};
    if (direction == 0) {
        for (int mode = 0; mode < 2; ++mode) {
            fonts_info_[mode] = *records[mode];
            // The text, not the number, is what the page shows and later compares. A stored size
            // of 100 becomes an empty text; if that text is unchanged on storing, 100 is kept,
            // while picking 12 stores 12.
            size_text_[mode] = SizeText(records[mode]->point_size);
        }
        form_feed_ = settings.form_feed;
        UpdateIfShown(false);
        return;
    }
    UpdateIfShown(true);
    for (int mode = 0; mode < 2; ++mode) {
        CPrintFontInfo font = fonts_info_[mode];
        // The size shown stands for the stored one unless the user set another.
        if (size_text_[mode] != SizeText(records[mode]->point_size))
            font.point_size = SizeOf(size_text_[mode]);
        else
            font.point_size = records[mode]->point_size;
        *records[mode] = font;
    }
    settings.form_feed = form_feed_;
}

bool CPropPrinter::UpdateData(bool save) {
    if (save) {
        for (int mode = 0; mode < 2; ++mode)
            fonts_info_[mode].use_default_font = fonts_[mode].use_default_box->isChecked() ? 1 : 0;
        // A stored word other than 0 or 1 stays unless the box changed it.
        if (form_feed_box_->isChecked() != (form_feed_ != 0))
            form_feed_ = form_feed_box_->isChecked() ? 1 : 0;
        return true;
    }
    for (int mode = 0; mode < 2; ++mode) {
        const auto& info = fonts_info_[mode];
        fonts_[mode].use_default_box->setChecked(info.use_default_font != 0);
        fonts_[mode].face->setText(FromCp1252(info.face_name));
        fonts_[mode].size->setText(size_text_[mode]);
        fonts_[mode].style->setText(FromCp1252(info.style_name));
        // setChecked doesn't emit clicked, so the enabled state has to be set here as well.
        EnableFont(mode);
    }
    form_feed_box_->setChecked(form_feed_ != 0);
    return true;
}

void CPropPrinter::EnableFont(int mode) {
    const bool own = !fonts_[mode].use_default_box->isChecked();
    for (QWidget* widget : fonts_[mode].details) widget->setEnabled(own);
}

// Changes the font only when the dialog is accepted. Sizes of 0 or below and an empty style name
// are not passed on, which leaves Qt's defaults in the initial font.
bool CPropPrinter::RunFontDialog(CPrintFontInfo& font) {
    QFont initial(FromCp1252(font.face_name));
    if (font.point_size > 0) initial.setPointSize(font.point_size);
    if (!font.style_name.empty()) initial.setStyleName(FromCp1252(font.style_name));
    CLocFontDialog dialog(initial, ResourceKey(), Language(), 0, this);
    dialog.SetFontDialogHelp(DialogHelpFile, 2121);
    if (dialog.exec() != QDialog::Accepted) return false;
    const QFont chosen = dialog.selectedFont();
    font.face_name = ToCp1252(chosen.family());
    font.point_size = chosen.pointSize();
    font.style_name = ToCp1252(chosen.styleName());
    font.weight = chosen.weight();
    font.italic = chosen.italic() ? 1 : 0;
    // As a font description gives it: the character height in pixels, negative.
    font.height = chosen.pointSize() > 0 ? -((chosen.pointSize() * 96 + 36) / 72) : 0;
    return true;
}

void CPropPrinter::ChooseFont(int mode) {
    // Check boxes the user has just changed are saved first, because the UpdateData(false) at the
    // end rewrites all widgets from the members.
    UpdateData(true);
    // Editing a copy means that Cancel leaves the page's font as it was.
    CPrintFontInfo font = fonts_info_[mode];
    // An empty size text gives 0 here, so the dialog opens without a preset point size.
    font.point_size = SizeOf(size_text_[mode]);
    const bool chosen = choose_font ? choose_font(font) : RunFontDialog(font);
    if (!chosen) return;
    font.use_default_font = 0;
    fonts_info_[mode] = font;
    size_text_[mode] = SizeText(font.point_size);
    UpdateData(false);
}

}  // namespace keswin

/*
 * Edits a working copy of a session's colour block and manages the named schemes beside it.
 * Choices in the four grids go through SetAttributeColor into working_, while the check boxes are
 * read into it only by UpdateData(true), so methods that depend on them call that first.
 * UpdateData(false) goes the other way and redraws the page from working_ and scheme_name_.
 * touched_ records that colours or options were changed, which ExchangeSettings needs before it
 * evens out backgrounds. Scheme changes are saved through store_ at once; the session's block gets
 * working_ only from ExchangeSettings with direction 1.
 */
#include "framework/emulator/ui/prop_colors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "framework/emulator/ui/attribute_list_box.h"
#include "framework/emulator/ui/color_cell_grid.h"
#include "framework/emulator/ui/emulation_texts.h"
#include "framework/emulator/ui/save_scheme_dialog.h"
#include "framework/textdisp/color_scheme_store.h"
#include "utility/message_box.h"
#include "utility/ui/loc_color_dialog.h"
#include "utility/ui/loc_text.h"

namespace keswin {

using namespace emulation_text;

namespace {

// Twelve colours fill the palette grids, which are built as 3 by 4 cells.
constexpr std::array<ColorRef, 12> kPalette = {0x000000, 0x800000, 0x800080, 0x000080, 0x008000, 0xFF0000,
                                               0x0000FF, 0x00FF00, 0xFF00FF, 0x00FFFF, 0xFFFF00, 0xFFFFFF};
// These values index grids_ and are also the numbers that Grid() takes, so their order must stay.
enum Grid { ForegroundPalette = 0, ForegroundCustom = 1, BackgroundPalette = 2, BackgroundCustom = 3 };

bool AskYesNo(const QString& text, const QString& caption, unsigned icon) {
    return ShowMessageBox({ToCp1252(text), ToCp1252(caption), MB_YESNO | icon}) == IDYES;
}

}  // namespace

CPropColors::CPropColors(const EmulationSheetPersonality& personality)
    : CPropBase(2869, TabColors, personality),
      working_(*personality.colours),
      store_(std::make_unique<CColorSchemeStore>(*personality.colours, personality.scheme_file)) {
    auto* layout = new QGridLayout(this);
    auto* scheme_label = new QLabel(Text(Scheme), this);
    schemes_ = new QComboBox(this);
    schemes_->setMinimumContentsLength(20);
    scheme_label->setBuddy(schemes_);
    save_ = new QPushButton(Text(SaveScheme), this);
    save_as_ = new QPushButton(Text(SaveSchemeAs), this);
    delete_ = new QPushButton(Text(DeleteScheme), this);
    auto* scheme_row = new QHBoxLayout;
    scheme_row->addWidget(schemes_, 1);
    scheme_row->addWidget(save_);
    scheme_row->addWidget(save_as_);
    scheme_row->addWidget(delete_);
    layout->addWidget(scheme_label, 0, 0, 1, 2);
    layout->addLayout(scheme_row, 1, 0, 1, 2);

    auto* attribute_label = new QLabel(Text(Attribute), this);
    attributes_ = new CAttributeListBox(working_, this);
    attribute_label->setBuddy(attributes_);
    layout->addWidget(attribute_label, 2, 0);
    layout->addWidget(attributes_, 3, 0, 3, 1);

    // Builds one half of the page, foreground or background, and hands its button back through the
    // pointer.
    const auto side = [this](unsigned title, unsigned custom_text, int palette, int custom,
                             QPushButton** button) {
        auto* group = new QGroupBox(Text(title), this);
        auto* box = new QVBoxLayout(group);
        grids_[palette] = new CColorCellGrid(3, 4, group);
        grids_[custom] = new CColorCellGrid(1, 4, group);
        *button = new QPushButton(Text(custom_text), group);
        box->addWidget(grids_[palette]);
        box->addWidget(grids_[custom]);
        box->addWidget(*button);
        // The two grids of a side are linked both ways, as together they show one colour of the
        // attribute.
        grids_[palette]->Link(grids_[custom]);
        grids_[custom]->Link(grids_[palette]);
        grids_[palette]->SetColors(kPalette);
        for (int g : {palette, custom}) {
            CColorCellGrid* grid = grids_[g];
            // The grid passes itself along, since SetAttributeColor tells foreground from
            // background by the grid the colour came from.
            grid->chosen = [this, grid](ColorRef color) { SetAttributeColor(grid, color); };
        }
        return group;
    };
    auto* sides = new QHBoxLayout;
    sides->addWidget(side(Foreground, SetCustomF, ForegroundPalette, ForegroundCustom, &custom_foreground_));
    sides->addWidget(side(Background, SetCustomB, BackgroundPalette, BackgroundCustom, &custom_background_));
    layout->addLayout(sides, 3, 1);
    blink_box_ = new QCheckBox(Text(EnableBlinking), this);
    multiple_box_ = new QCheckBox(Text(MultipleBackgrounds), this);
    defaults_ = new QPushButton(Text(DefaultColors), this);
    layout->addWidget(blink_box_, 4, 1);
    layout->addWidget(multiple_box_, 5, 1);
    layout->addWidget(defaults_, 6, 1, Qt::AlignLeft);
    layout->setColumnStretch(0, 1);

    grids_[ForegroundCustom]->double_clicked = [this] { ChooseCustom(false); };
    grids_[BackgroundCustom]->double_clicked = [this] { ChooseCustom(true); };
    connect(custom_foreground_, &QPushButton::clicked, this, [this] { ChooseCustom(false); });
    connect(custom_background_, &QPushButton::clicked, this, [this] { ChooseCustom(true); });
    // activated fires for the user's choice only. UpdateData can therefore set the current index
    // without loading the scheme again over the page's colours.
    connect(schemes_, &QComboBox::activated, this,
            [this](int index) { PickScheme(schemes_->itemText(index)); });
    connect(save_, &QPushButton::clicked, this, &CPropColors::OnSave);
    connect(save_as_, &QPushButton::clicked, this, &CPropColors::OnSaveAs);
    connect(delete_, &QPushButton::clicked, this, &CPropColors::OnDelete);
    connect(defaults_, &QPushButton::clicked, this, &CPropColors::OnDefaultColors);
    connect(multiple_box_, &QCheckBox::clicked, this, &CPropColors::OnMultipleBackgrounds);
    // Only the change is noted here; the box itself is read at the next UpdateData(true).
    connect(blink_box_, &QCheckBox::clicked, this, [this] { touched_ = true; });
    // This signal also fires when code moves the row, so the grids follow the setCurrentRow call
    // in OnInitDialog.
    connect(attributes_, &QListWidget::currentRowChanged, this, [this] { ShowAttributeColors(); });
    SetPageHelp(HelpFile, {{schemes_, 2103},
                           {save_, 2105},
                           {save_as_, 2140},
                           {delete_, 2120},
                           {attributes_, 2145},
                           {custom_foreground_, 2126},
                           {custom_background_, 2139},
                           {blink_box_, 2146},
                           {multiple_box_, 1032},
                           {defaults_, 2304}});
}

CPropColors::~CPropColors() = default;

void CPropColors::ExchangeSettings(CTextDispColors& colors, int direction) {
    if (direction == 0) {
        // The copy is made even if the page was never shown; the controls are then filled from it
        // when the page opens.
        working_ = colors;
        UpdateIfShown(false);
        return;
    }
    UpdateIfShown(true);
    // Backgrounds are made equal only when the user changed colours on the page: an untouched page
    // gives the session's block back as it was.
    if (touched_ && !working_.allow_multiple_backgrounds) working_.SpreadBackground(0);
    colors = working_;
}

bool CPropColors::OnInitDialog() {
    FillSchemes();
    // The scheme whose leading pairs equal the session's is named; its colours are loaded only when
    // the user picks it, so the session's own options and custom colours stay.
    scheme_name_.clear();
    // The loop runs to the end, so of several equal schemes the last one is named.
    for (const auto& scheme : store_->schemes())
        if (scheme.colors == working_) scheme_name_ = FromCp1252(scheme.name);
    for (const auto& element : working_.personality().elements) attributes_->addItem(Text(element.name_id));
    // The list is tall enough for its rows, up to eight: with rows of 17 pixels, a frame of 1 and
    // 20 elements, that is 17 * 8 + 2 = 138.
    const int rows = std::min(attributes_->count(), 8);
    attributes_->setMinimumHeight(attributes_->sizeHintForRow(0) * rows + 2 * attributes_->frameWidth());
    // The longest name shows whole, in every language, beside the scroll bar (rows draw their names
    // 20 pixels in).
    int widest = 0;
    for (int i = 0; i < attributes_->count(); ++i)
        widest = std::max(widest, attributes_->fontMetrics().horizontalAdvance(attributes_->item(i)->text()));
    // With a longest name of 150 pixels, a frame of 1 and a scroll bar of 17, the minimum is 150 +
    // 20 + 8 + 2 + 17 = 197.
    attributes_->setMinimumWidth(widest + 20 + 8 + 2 * attributes_->frameWidth() +
                                 attributes_->verticalScrollBar()->sizeHint().width());
    // The lists must be filled by now, because the base calls UpdateData(false), which looks up
    // the scheme name and shows the attribute's colours.
    CPropBase::OnInitDialog();
    attributes_->setCurrentRow(0);
    attributes_->scrollToTop();
    return true;
}

void CPropColors::FillSchemes() {
    // Refilling loses the selection, so callers follow with UpdateData(false) or LoadScheme to set
    // it again.
    schemes_->clear();
    // The list is sorted without regard to case, whatever the order of the file.
    QStringList names;
    for (const auto& scheme : store_->schemes()) names << FromCp1252(scheme.name);
    // Names that differ only in case compare as equal, and the stable sort keeps them in the
    // store's order.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    schemes_->addItems(names);
}

bool CPropColors::UpdateData(bool save) {
    // Only the check boxes are read, as chosen colours are already in working_. No value is
    // refused, so the result is always true.
    if (save) {
        working_.enable_blink = blink_box_->isChecked();
        working_.allow_multiple_backgrounds = multiple_box_->isChecked();
        return true;
    }
    // When no entry has this name, findText gives -1 and the box shows no scheme.
    schemes_->setCurrentIndex(schemes_->findText(scheme_name_, Qt::MatchExactly | Qt::MatchCaseSensitive));
    blink_box_->setChecked(working_.enable_blink);
    multiple_box_->setChecked(working_.allow_multiple_backgrounds);
    std::array<ColorRef, 4> foregrounds{}, backgrounds{};
    // Each custom entry is a foreground and background pair; the pairs are split into one row for
    // each side.
    for (std::size_t i = 0; i < 4; ++i) {
        foregrounds[i] = working_.custom[i].foreground;
        backgrounds[i] = working_.custom[i].background;
    }
    grids_[ForegroundCustom]->SetColors(foregrounds);
    grids_[BackgroundCustom]->SetColors(backgrounds);
    RepaintList();
    // Follows the SetColors calls, because it searches the custom grids for the attribute's
    // colours.
    ShowAttributeColors();
    return true;
}

int CPropColors::CurrentAttribute() const {
    // With no current row the list reports -1, which is taken as the first attribute.
    return std::max(attributes_->currentRow(), 0);
}

void CPropColors::RepaintList() {
    // The rows are painted on the viewport, so that is the widget to update.
    attributes_->viewport()->update();
}

void CPropColors::PickScheme(const QString& name) {
    // An empty name is ignored here, whereas LoadScheme would clear the current scheme.
    if (name.isEmpty()) return;
    LoadScheme(name);
}

void CPropColors::LoadScheme(const QString& name) {
    const ColourScheme* scheme = name.isEmpty() ? nullptr : store_->FindScheme(ToCp1252(name));
    // An unknown name deselects the scheme but leaves the colours in working_ as they are.
    if (!scheme) {
        scheme_name_.clear();
        if (IsInitialised()) UpdateData(false);
        return;
    }
    scheme_name_ = FromCp1252(scheme->name);
    // A scheme holds colours, blinking and backgrounds; the session's other display options stay.
    CTextDispColors loaded = scheme->colors;
    loaded.underline = working_.underline;
    loaded.column_separator = working_.column_separator;
    loaded.option_word = working_.option_word;
    loaded.spread_foreground = working_.spread_foreground;
    // The page now shows a chosen scheme, so the mark set by OnDefaultColors is withdrawn.
    loaded.default_term_colors = false;
    working_ = loaded;
    touched_ = true;
    if (IsInitialised()) UpdateData(false);
}

void CPropColors::OnSave() {
    ColourScheme* scheme = scheme_name_.isEmpty() ? nullptr : store_->FindScheme(ToCp1252(scheme_name_));
    // With no scheme selected, or one no longer in the store, saving turns into asking for a name.
    if (!scheme) return OnSaveAs();
    UpdateData(true);
    scheme->colors = working_;
    store_->SaveAll();
}

void CPropColors::OnSaveAs() {
    std::optional<QString> name;
    if (ask_scheme_name) {
        name = ask_scheme_name();
    } else {
        CSaveSchemeDialog dialog(ResourceKey(), Language(), this);
        if (dialog.exec() == QDialog::Accepted) name = dialog.Name();
    }
    // A cancelled question and a name of blanks only both end here with nothing changed.
    if (!name || name->trimmed().isEmpty()) return;
    const std::string bytes = ToCp1252(name->trimmed());
    // Case is ignored: typing "blue" when "Blue" exists asks about overwriting "Blue", and the
    // stored spelling is kept. OnSave then finds it by that exact name.
    if (const ColourScheme* existing = store_->FindSchemeNoCase(bytes)) {
        const QString stored = FromCp1252(existing->name);
        if (!AskYesNo(QStringLiteral("%1 %2").arg(stored, Text(OverwriteScheme)), Title(), MB_ICONWARNING))
            return;
        scheme_name_ = stored;
        return OnSave();
    }
    // The check boxes and custom colours belong to the scheme as they stand on the page.
    UpdateData(true);
    // The name goes through the same conversion as the list entries. A character that code page
    // 1252 lacks would otherwise make the exact search in UpdateData miss the new entry.
    scheme_name_ = FromCp1252(bytes);
    store_->AddSchemeSorted({bytes, working_});
    // The new name must be in the list before UpdateData can select it.
    FillSchemes();
    UpdateData(false);
    store_->SaveAll();
}

void CPropColors::OnDelete() {
    const QString name = schemes_->currentText();
    if (schemes_->currentIndex() < 0 || name.isEmpty()) return;
    if (!AskYesNo(QStringLiteral("%1 %2?").arg(Text(DeleteSchemeQuestion), name), QString(), 0)) return;
    const std::string bytes = ToCp1252(name);
    const std::string next = store_->RemoveScheme(bytes);
    // The section goes first, so that the index written next is the last word on the file.
    store_->DeleteSchemeSection(bytes);
    FillSchemes();
    // With no following scheme the page keeps its colours and shows no name; otherwise the next
    // scheme's colours are loaded into the page.
    if (next.empty()) {
        scheme_name_.clear();
        UpdateData(false);
    } else {
        LoadScheme(FromCp1252(next));
    }
    store_->SaveAll();
}

void CPropColors::OnDefaultColors() {
    working_.SetDefaults();
    // Marks the colours as the defaults until LoadScheme or SetAttributeColor clears the flag.
    working_.default_term_colors = true;
    touched_ = true;
    UpdateData(false);
}

void CPropColors::OnMultipleBackgrounds() {
    // Brings the new state of the box into working_, which the test below reads.
    UpdateData(true);
    touched_ = true;
    // Backgrounds are evened out only when a single one is allowed. The row counts as an index
    // into the colour block only if the list has a row for each of its entries.
    if (working_.allow_multiple_backgrounds || attributes_->count() != working_.size()) return;
    int attribute = CurrentAttribute();
    const auto& personality = working_.personality();
    // The selection and history elements do not serve as the source of the common background; with
    // either one current, element 0 is used.
    if (attribute == personality.selection || attribute == personality.history) attribute = 0;
    if (working_.SpreadBackground(attribute)) RepaintList();
}

void CPropColors::SetAttributeColor(CColorCellGrid* grid, ColorRef color) {
    // The check boxes are read first, as allow_multiple_backgrounds decides below whether the
    // colour spreads.
    UpdateData(true);
    const int attribute = CurrentAttribute();
    if (attribute >= working_.size()) return;
    auto& pair = working_.pair_at(attribute);
    if (grid == grids_[BackgroundPalette] || grid == grids_[BackgroundCustom]) {
        current_background_ = color;
        // The button is enabled only for a colour from the custom grid, because ChooseCustom needs
        // a selected cell there to change.
        custom_background_->setEnabled(grid == grids_[BackgroundCustom]);
        pair.background = color;
        // With a single background allowed, a colour picked for row 3 is passed on from pair 3 by
        // SpreadBackground.
        if (!working_.allow_multiple_backgrounds && attributes_->count() == working_.size())
            working_.SpreadBackground(attribute);
    } else {
        current_foreground_ = color;
        custom_foreground_->setEnabled(grid == grids_[ForegroundCustom]);
        pair.foreground = color;
    }
    if (working_.spread_foreground) working_.SpreadForeground(attribute);
    working_.default_term_colors = false;
    touched_ = true;
    RepaintList();
}

void CPropColors::ShowAttributeColors() {
    const auto& pair = working_.pair(CurrentAttribute());
    current_foreground_ = pair.foreground;
    current_background_ = pair.background;
    // Returns whether the custom button is to be enabled. A colour in the custom grid gives true,
    // one found only in the palette false. A colour in neither is shown temporarily in the custom
    // grid and gives true; working_.custom is not changed by this.
    const auto show = [](CColorCellGrid* custom, CColorCellGrid* palette, ColorRef color) {
        // Any colour shown temporarily for the previous attribute is taken back first, so the
        // search does not match it.
        custom->RestoreTemporary();
        if (custom->SelectColor(color)) return true;
        if (palette->SelectColor(color)) return false;
        custom->ShowTemporary(color);
        return true;
    };
    custom_foreground_->setEnabled(
        show(grids_[ForegroundCustom], grids_[ForegroundPalette], pair.foreground));
    custom_background_->setEnabled(
        show(grids_[BackgroundCustom], grids_[BackgroundPalette], pair.background));
}

void CPropColors::ChooseCustom(bool background) {
    CColorCellGrid* grid = grids_[background ? BackgroundCustom : ForegroundCustom];
    const int cell = grid->Selected();
    // A custom colour replaces a particular cell, so without a selected one there is nothing to
    // ask.
    if (cell < 0) return;
    const ColorRef initial = background ? current_background_ : current_foreground_;
    std::optional<ColorRef> chosen;
    if (choose_color) {
        chosen = choose_color(initial);
    } else {
        CLocColorDialog dialog(initial, ResourceKey(), Language(), CustomColorTitle, this);
        dialog.SetColorDialogHelp(DialogHelpFile, background ? 2139 : 2126);
        if (dialog.exec() == QDialog::Accepted) chosen = dialog.GetColor();
    }
    // Cancelling leaves the cell, the custom colours and the attribute untouched.
    if (!chosen) return;
    grid->SetCellColor(cell, *chosen);
    // The cell number is also the index of the custom entry: cell 2 on the background side changes
    // custom[2].background. Without this the next UpdateData(false) would put the old colour back
    // in the grid.
    auto& custom = working_.custom[static_cast<std::size_t>(cell)];
    (background ? custom.background : custom.foreground) = *chosen;
    // The new colour is also given to the current attribute, which spreads it where needed and
    // sets touched_.
    SetAttributeColor(grid, *chosen);
}

}  // namespace keswin

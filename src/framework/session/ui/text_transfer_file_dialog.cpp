/*
 * Extends the common file dialog with a panel of capture or paste choices and keeps the answers
 * for the caller to read after the dialog closes. The constructor builds the panel, hangs it below
 * the file dialog's own grid and wires the controls to the stored flags. A change of the convert
 * choice, or a return from Session Options, leads to UpdateDescription, which asks the site for
 * the current character set and rewrites the text.
 */
#include "framework/session/ui/text_transfer_file_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/session/command_texts.h"
#include "framework/session/session_texts.h"

namespace keswin::session {

CTextTransferFileDialog::CTextTransferFileDialog(Kind kind, std::uint16_t language, Site site,
                                                 QWidget* parent)
    : CLocFileDialog(kind == Kind::Paste, SessionTextsKey(), language,
                     kind == Kind::Paste ? text_id::PasteFromFileTitle : text_id::CaptureTitle, {},
                     LoadText(kind == Kind::Paste ? text_id::PasteFilter : text_id::CaptureFilter, language),
                     parent),
      kind_(kind),
      language_(language),
      site_(std::move(site)) {
    const bool capture = kind == Kind::Capture;
    SetFileDialogHelp(text_id::HelpFile, capture ? 238 : 236);
    setLabelText(QFileDialog::Accept,
                 LoadText(capture ? text_id::StartCapture : text_id::StartPaste, language));
    if (capture) {
        // A capture may name a file that does not exist yet.
        setFileMode(QFileDialog::AnyFile);
        // An existing file is the capture's own question: replace it, add to it, or ask.
        setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        // A paste reads files, so they must exist, and several can be picked at once;
        // SelectedPaths returns the whole selection.
        setFileMode(QFileDialog::ExistingFiles);
    }
    // The dialog opens on the first filter: "All Incoming Data" or "Text Files".
    if (!nameFilters().isEmpty()) selectNameFilter(nameFilters().front());

    auto* extension = new QWidget(this);
    auto* column = new QVBoxLayout(extension);
    column->setContentsMargins(0, 0, 0, 0);
    auto* intro =
        new QLabel(LoadText(capture ? text_id::CaptureIntro : text_id::PasteIntro, language), extension);
    intro->setWordWrap(true);
    column->addWidget(intro);
    if (capture) {
        // This box exists for a capture alone. In a paste screen_check_ stays null and
        // include_screen_ stays false.
        screen_check_ = new QCheckBox(LoadText(text_id::CopyScreenCheck, language), extension);
        column->addWidget(screen_check_);
        connect(screen_check_, &QCheckBox::toggled, this, [this](bool on) { include_screen_ = on; });
    }
    auto* group = new QGroupBox(extension);
    auto* group_layout = new QGridLayout(group);
    convert_check_ = new QCheckBox(LoadText(text_id::ConvertCheck, language), group);
    description_ = new QLabel(group);
    description_->setWordWrap(true);
    modify_ = new QPushButton(LoadText(text_id::ModifyButton, language), group);
    properties_ = new QPushButton(LoadText(text_id::PropertiesButton, language), group);
    // In a dialog, push buttons are auto-default and could take the Enter key from the accept
    // button once they have the focus.
    for (QPushButton* button : {modify_, properties_}) button->setAutoDefault(false);
    group_layout->addWidget(convert_check_, 0, 0);
    group_layout->addWidget(modify_, 0, 1);
    group_layout->addWidget(description_, 1, 0);
    group_layout->addWidget(properties_, 1, 1, Qt::AlignTop);
    group_layout->setColumnStretch(0, 1);
    column->addWidget(group);
    connect(convert_check_, &QCheckBox::toggled, this, [this](bool on) {
        convert_ = on;
        UpdateDescription();
    });
    // Modify opens page 1, where the conversion is chosen, and Properties opens page 0. The button
    // is passed along so that the focus can return to it.
    connect(modify_, &QPushButton::clicked, this, [this] { OpenOptions(1, modify_); });
    connect(properties_, &QPushButton::clicked, this, [this] { OpenOptions(0, properties_); });

    // Qt's own file dialog lays itself out on a grid: the choices go below it, across its width.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        // rowCount is the first row past the existing ones, and the span of columnCount columns
        // makes the panel as wide as the dialog.
        grid->addWidget(extension, grid->rowCount(), 0, 1, grid->columnCount());
    }
    // After the file dialog's own controls in the tab order.
    if (auto* box = findChild<QDialogButtonBox*>()) {
        QWidget* last = box;
        for (QWidget* next :
             std::initializer_list<QWidget*>{screen_check_, convert_check_, modify_, properties_}) {
            // screen_check_ is null in a paste, and the chain then runs from the button box
            // straight to convert_check_.
            if (!next) continue;
            setTabOrder(last, next);
            last = next;
        }
    }
    // No toggle has happened yet, so the label needs its first text here.
    UpdateDescription();
}

// setChecked emits toggled just when the state changes. Setting the flag and the text here as well
// covers a call that repeats the current state.
void CTextTransferFileDialog::SetConvert(bool on) {
    convert_ = on;
    convert_check_->setChecked(on);
    UpdateDescription();
}

// The Properties button is left out on purpose of this list: its page does not depend on a
// conversion.
void CTextTransferFileDialog::SetConversionAvailable(bool available) {
    for (QWidget* widget : {static_cast<QWidget*>(convert_check_), static_cast<QWidget*>(description_),
                            static_cast<QWidget*>(modify_)})
        widget->setEnabled(available);
}

// The list counts from 0 and callers from 1, so the second filter gives 1 + 1 = 2. A filter that
// is not found gives -1 and is reported as 1, the filter the dialog opens on.
int CTextTransferFileDialog::FilterIndex() const {
    const int index = static_cast<int>(nameFilters().indexOf(selectedNameFilter()));
    return index < 0 ? 1 : index + 1;
}

std::vector<std::filesystem::path> CTextTransferFileDialog::SelectedPaths() const {
    std::vector<std::filesystem::path> paths;
    for (const QString& file : selectedFiles()) paths.emplace_back(file.toStdString());
    return paths;
}

// Works without a dialog, as it uses nothing but its arguments. The character set name takes the
// place of "%s" in the loaded text, and is ignored when there is no conversion.
QString CTextTransferFileDialog::ConversionText(Kind kind, bool convert, const QString& character_set,
                                                std::uint16_t language) {
    if (!convert) return LoadText(text_id::NoConversion, language);
    QString text =
        LoadText(kind == Kind::Paste ? text_id::ConvertToHost : text_id::ConvertFromHost, language);
    return text.replace(QStringLiteral("%s"), character_set);
}

// The site is asked afresh at each update, and just while conversion is on. A site without the
// callback leaves the name empty.
void CTextTransferFileDialog::UpdateDescription() {
    const QString set = convert_ && site_.character_set ? site_.character_set() : QString();
    description_->setText(ConversionText(kind_, convert_, set, language_));
}

// Session Options may have changed the character set, so the description is rebuilt whether or not
// the user pressed OK there.
void CTextTransferFileDialog::OpenOptions(int page, QPushButton* button) {
    if (site_.session_options) site_.session_options(this, page);
    UpdateDescription();
    button->setFocus();
}

}  // namespace keswin::session

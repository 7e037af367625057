#include "framework/session/ui/paste_properties_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "framework/session/session_texts.h"
#include "utility/ui/loc_text.h"

namespace keswin::session {

namespace {

constexpr int kMaxMilliseconds = 32767;

QSpinBox* MillisecondBox(QWidget* parent, const QString& suffix) {
    auto* box = new QSpinBox(parent);
    box->setRange(0, kMaxMilliseconds);
    box->setSuffix(QLatin1Char(' ') + suffix);
    return box;
}

}  // namespace

CPastePropertiesPage::CPastePropertiesPage(std::uint16_t language)
    : CLocPropertyPage(141, SessionTextsKey(), language, text_id::PastePage) {
    auto* layout = new QVBoxLayout(this);
    const QString ms = Text(text_id::PasteMilliseconds);
    const auto group = [&](unsigned title, unsigned echo, QCheckBox*& pause_on, QSpinBox*& pause,
                           QCheckBox*& echo_on, QSpinBox*& echo_wait) {
        auto* box = new QGroupBox(Text(title), this);
        auto* grid = new QGridLayout(box);
        pause_on = new QCheckBox(Text(text_id::PastePause), box);
        pause = MillisecondBox(box, ms);
        echo_on = new QCheckBox(Text(echo), box);
        echo_wait = MillisecondBox(box, ms);
        grid->addWidget(pause_on, 0, 0);
        grid->addWidget(pause, 0, 1);
        grid->addWidget(echo_on, 1, 0);
        grid->addWidget(echo_wait, 1, 1);
        layout->addWidget(box);
    };
    group(text_id::PasteCharacters, text_id::PasteCharEcho, char_pause_on_, char_pause_, char_echo_on_,
          char_echo_);
    group(text_id::PasteLines, text_id::PasteLineEcho, line_pause_on_, line_pause_, line_echo_on_,
          line_echo_);
    auto* form = new QFormLayout;
    end_of_line_ = new QComboBox(this);
    for (const unsigned id :
         {text_id::EolNoSpecial, text_id::EolSendCr, text_id::EolSendCrLf, text_id::EolSendLf})
        end_of_line_->addItem(Text(id));
    form->addRow(Text(text_id::CaptureEolLabel), end_of_line_);
    blank_lines_ = new QLineEdit(this);
    blank_lines_->setMaxLength(8);
    form->addRow(Text(text_id::PasteBlankLines), blank_lines_);
    layout->addLayout(form);
    layout->addStretch();
}

void CPastePropertiesPage::ExchangeSettings(CommPaceConfig& pace, TextTransferSettings& settings, bool load) {
    struct Pair {
        QSpinBox* box;
        std::int32_t* value;
    };
    struct Flag {
        QCheckBox* box;
        std::int32_t* value;
    };
    const Pair numbers[] = {{char_pause_, &pace.char_pause_ms},
                            {char_echo_, &pace.char_echo_wait_ms},
                            {line_pause_, &pace.line_pause_ms},
                            {line_echo_, &pace.line_echo_wait_ms}};
    const Flag flags[] = {{char_pause_on_, &pace.char_pause_on},
                          {char_echo_on_, &pace.char_echo_wait_on},
                          {line_pause_on_, &pace.line_pause_on},
                          {line_echo_on_, &pace.line_echo_wait_on}};
    if (load) {
        for (const Pair& p : numbers) p.box->setValue(*p.value);
        for (const Flag& f : flags) f.box->setChecked(*f.value != 0);
        end_of_line_->setCurrentIndex(settings.paste_end_of_line >= 0 &&
                                              settings.paste_end_of_line < end_of_line_->count()
                                          ? settings.paste_end_of_line
                                          : 0);
        blank_lines_->setText(FromCp1252(settings.blank_line_text));
        // What the controls showed: a stored value that they cannot hold (a longer text, a pause
        // out of range, an unknown index) goes back as it came unless its control was changed.
        for (std::size_t i = 0; i < std::size(numbers); ++i) shown_numbers_[i] = numbers[i].box->value();
        shown_end_of_line_ = end_of_line_->currentIndex();
        shown_blank_lines_ = blank_lines_->text();
        return;
    }
    for (std::size_t i = 0; i < std::size(numbers); ++i)
        if (numbers[i].box->value() != shown_numbers_[i]) *numbers[i].value = numbers[i].box->value();
    for (const Flag& f : flags)
        if (f.box->isChecked() != (*f.value != 0)) *f.value = f.box->isChecked() ? 1 : 0;
    if (end_of_line_->currentIndex() != shown_end_of_line_)
        settings.paste_end_of_line = std::max(0, end_of_line_->currentIndex());
    if (blank_lines_->text() != shown_blank_lines_) settings.blank_line_text = ToCp1252(blank_lines_->text());
}

}  // namespace keswin::session

#include "transfer/kermit/ui/kermit_command_edit.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/text.h"

namespace keswin::kermit {

CKermitCommandEdit::CKermitCommandEdit(Run run, QWidget* parent)
    : QPlainTextEdit(parent), run_(std::move(run)) {
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setUndoRedoEnabled(false);
}

void CKermitCommandEdit::Trim(int adding) {
    const int length = document()->characterCount() - 1;
    if (length + adding <= kTrimAbove) return;
    // Whole lines go from the start, up to the one that holds the character that keeps about 24000.
    const int cut_at = std::min(length, length + adding - (kKeepAbout - 1));
    QTextBlock block = document()->findBlock(cut_at);
    QTextCursor cursor(document());
    cursor.setPosition(0);
    cursor.setPosition(std::min(block.position() + block.length(), length), QTextCursor::KeepAnchor);
    const int removed = cursor.selectionEnd() - cursor.selectionStart();
    cursor.removeSelectedText();
    input_start_ = std::max(0, input_start_ - removed);
}

void CKermitCommandEdit::AppendLine(const QString& line) {
    const QString text = line.left(kMaxAppend);
    Trim(static_cast<int>(text.size()) + 1);
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (document()->characterCount() > 1) cursor.insertText(QStringLiteral("\n"));
    cursor.insertText(text);
    input_start_ = cursor.position();
    prompt_shown_ = false;
    setTextCursor(cursor);
    ensureCursorVisible();
}

void CKermitCommandEdit::AppendText(const std::string& text) {
    const QString all = QString::fromStdString(text::Cp1252ToUtf8(text));
    QStringList lines = all.split(QStringLiteral("\r\n"));
    while (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    // An input line that holds a prompt keeps it: the text goes above a fresh prompt.
    const bool had_prompt = prompt_shown_;
    if (had_prompt) {
        QTextCursor cursor(document());
        cursor.movePosition(QTextCursor::End);
        cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.deletePreviousChar();
    }
    for (const QString& line : lines) AppendLine(line);
    if (!lines.isEmpty()) AppendLine(QString());
    if (had_prompt) ShowPrompt();
}

void CKermitCommandEdit::ShowPrompt() {
    AppendLine(prompt_);
    prompt_shown_ = true;
}

void CKermitCommandEdit::MoveCaretIntoInput() {
    QTextCursor cursor = textCursor();
    if (cursor.position() < input_start_ || cursor.hasSelection()) {
        cursor.clearSelection();
        cursor.setPosition(input_start_);
        setTextCursor(cursor);
    }
}

void CKermitCommandEdit::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
    ensureCursorVisible();
}

void CKermitCommandEdit::keyPressEvent(QKeyEvent* event) {
    const bool navigation = event->matches(QKeySequence::Copy) || event->key() == Qt::Key_Up ||
                            event->key() == Qt::Key_Down || event->key() == Qt::Key_PageUp ||
                            event->key() == Qt::Key_PageDown;
    if (navigation) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    MoveCaretIntoInput();
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Left) {
        if (textCursor().position() <= input_start_) return;
    }
    if (event->key() == Qt::Key_Home) {
        QTextCursor cursor = textCursor();
        cursor.setPosition(input_start_);
        setTextCursor(cursor);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QTextCursor cursor(document());
        cursor.setPosition(input_start_);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        const QString input = cursor.selectedText().left(kMaxInput).trimmed();
        cursor.movePosition(QTextCursor::End);
        setTextCursor(cursor);
        prompt_shown_ = false;
        if (input.isEmpty()) {
            AppendLine(QString());
            ShowPrompt();
            return;
        }
        if (run_ && run_(text::Utf8ToCp1252(input.toStdString()))) ShowPrompt();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

}  // namespace keswin::kermit

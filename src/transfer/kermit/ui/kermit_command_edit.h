#pragma once

#include <QPlainTextEdit>

#include <functional>
#include <string>

namespace keswin::kermit {

/// The history and input of the Kermit command window: a console whose last line starts with the
/// prompt. Typing anywhere goes to the input after the prompt; Enter hands the input to `run`,
/// which answers whether a new prompt follows. The history keeps about the last 24000 characters.
class CKermitCommandEdit final : public QPlainTextEdit {
    Q_OBJECT
public:
    /// Runs one input line; true when a new prompt should follow.
    using Run = std::function<bool(const std::string& line)>;

    static constexpr int kMaxAppend = 260;
    static constexpr int kMaxInput = 128;
    static constexpr int kTrimAbove = 30000;
    static constexpr int kKeepAbout = 24000;

    explicit CKermitCommandEdit(Run run, QWidget* parent = nullptr);

    /// Writes text on lines of its own at the end (each line at most 260 characters).
    void AppendText(const std::string& text);
    /// Writes the prompt on a new last line; input starts after it.
    void ShowPrompt();
    int InputStart() const { return input_start_; }
    bool PromptShown() const { return prompt_shown_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void AppendLine(const QString& line);
    void Trim(int adding);
    void MoveCaretIntoInput();

    Run run_;
    QString prompt_ = QStringLiteral("Kermit> ");
    int input_start_ = 0;
    bool prompt_shown_ = false;
};

}  // namespace keswin::kermit

#pragma once

#include <QDialog>
#include <QString>

namespace keswin::session {

/// A question with three answers: Yes (6), No (7) and Yes to All (3). The mouse actions ask it
/// when a session names a script of the older macro language, so that one answer can cover all of
/// them. Escape and the close box answer 2 (cancel), which the caller tells from the other three.
class CYesNoAllDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kYes = 6, kNo = 7, kYesToAll = 3, kCancelled = 2;

    CYesNoAllDialog(const QString& question, QWidget* parent = nullptr);
    void reject() override;
};

}  // namespace keswin::session

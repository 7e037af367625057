#pragma once

#include <QWidget>
#include <cstdint>

namespace keswin::ftp {

/// The strip at the foot of an FTP window: the status text on the left, the progress of a transfer
/// (a bar with its percentage, or the bytes received when no total is known) on the right. The
/// manager sets the text and the jobs the progress, through the view.
class CFTPStatusStrip : public QWidget {
    Q_OBJECT
public:
    explicit CFTPStatusStrip(QWidget* parent = nullptr);

    void SetText(const QString& text);
    /// Position -1 hides the progress; total 0 means that none is known.
    void SetProgress(std::int64_t total, std::int64_t position);
    const QString& Text() const { return text_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    std::int64_t total_ = 0;
    std::int64_t position_ = -1;
};

}  // namespace keswin::ftp

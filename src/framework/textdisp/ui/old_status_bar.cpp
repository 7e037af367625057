#include "framework/textdisp/ui/old_status_bar.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyleOption>

namespace keswin {

COldStatusBar::COldStatusBar(QWidget* parent) : QWidget(parent) {
    setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

bool COldStatusBar::SetIndicators(std::span<const unsigned> ids,
                                  const std::function<std::optional<QString>(unsigned)>& text_of) {
    panes_.assign(ids.size(), Pane{});
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int quarter = screen ? screen->geometry().width() / 4 : 200;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        Pane& pane = panes_[i];
        pane.id = ids[i];
        if (pane.id == 0) {
            pane.width = quarter;
            if (i == 0) pane.style = kStretch | kNoBorders;
            continue;
        }
        const auto text = text_of ? text_of(pane.id) : std::nullopt;
        if (!text) return false;
        pane.width = fontMetrics().horizontalAdvance(*text);
    }
    update();
    return true;
}

int COldStatusBar::CommandToIndex(unsigned id) const {
    for (std::size_t i = 0; i < panes_.size(); ++i)
        if (panes_[i].id == id) return static_cast<int>(i);
    return -1;
}

QRect COldStatusBar::GetItemRect(int index) const {
    if (index < 0 || index >= PaneCount()) return {};
    const QRect inside = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
    int used = 0;
    for (const Pane& pane : panes_) used += pane.width + 4 + kGap;
    int spare = std::max(inside.width() + kGap - used, 0);
    int x = inside.left();
    const int limit = inside.right() + kBorder + 1;
    for (int i = 0; i < PaneCount(); ++i) {
        const Pane& pane = panes_[static_cast<std::size_t>(i)];
        int width = pane.width + 4;
        if ((pane.style & kStretch) && spare > 0) {
            width += spare;
            spare = 0;
        }
        if (i == index)
            return QRect(x, inside.top(), std::max(std::min(width, limit - x), 0), inside.height());
        x += width + kGap;
    }
    return {};
}

std::uint32_t COldStatusBar::GetPaneStyle(int index) const {
    return index >= 0 && index < PaneCount() ? panes_[static_cast<std::size_t>(index)].style : 0;
}

void COldStatusBar::SetPaneStyle(int index, std::uint32_t style) {
    if (index < 0 || index >= PaneCount()) return;
    Pane& pane = panes_[static_cast<std::size_t>(index)];
    if (pane.style == style) return;
    pane.style = style;
    InvalidatePaneRect(index);
}

void COldStatusBar::SetPaneInfo(int index, unsigned id, std::uint32_t style, int width) {
    if (index < 0 || index >= PaneCount()) return;
    Pane& pane = panes_[static_cast<std::size_t>(index)];
    pane.id = id;
    SetPaneStyle(index, style);
    if (pane.width != width) {
        pane.width = width;
        update();
    }
}

bool COldStatusBar::SetPaneText(int index, const QString& text, bool repaint) {
    if (index < 0 || index >= PaneCount()) return false;
    Pane& pane = panes_[static_cast<std::size_t>(index)];
    const std::optional<QString> next = text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    if (pane.text == next) return true;
    pane.text = next;
    if (repaint) InvalidatePaneRect(index);
    return true;
}

QString COldStatusBar::GetPaneText(int index) const {
    if (index < 0 || index >= PaneCount()) return {};
    return panes_[static_cast<std::size_t>(index)].text.value_or(QString());
}

QString COldStatusBar::BarText() const {
    return GetPaneText(CommandToIndex(0));
}

bool COldStatusBar::SetBarText(const QString& text) {
    const int index = CommandToIndex(0);
    return index >= 0 && SetPaneText(index, text);
}

void COldStatusBar::InvalidatePaneRect(int index) {
    ++repaint_requests_;
    update(GetItemRect(index));
}

QSize COldStatusBar::sizeHint() const {
    const QFontMetrics metrics(font());
    return {32767, metrics.height() - metrics.leading() + 4 + 2 * kBorder};
}

void COldStatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.button());
    for (int i = 0; i < PaneCount(); ++i) {
        const Pane& pane = panes_[static_cast<std::size_t>(i)];
        const QRect box = GetItemRect(i);
        if (!(pane.style & kNoBorders)) {
            const bool raised = pane.style & kPopOut;
            painter.setPen(raised ? colours.light().color() : colours.dark().color());
            painter.drawLine(box.topLeft(), box.topRight());
            painter.drawLine(box.topLeft(), box.bottomLeft());
            painter.setPen(raised ? colours.dark().color() : colours.light().color());
            painter.drawLine(box.bottomLeft(), box.bottomRight());
            painter.drawLine(box.topRight(), box.bottomRight());
        }
        if (!pane.text || (pane.style & kDisabled)) continue;
        QRect inner = box.adjusted(2, 1, -2, -1);
        if (pane.style & kNoBorders) inner.translate(0, -1);
        painter.setPen(colours.buttonText().color());
        painter.drawText(inner, Qt::AlignLeft | Qt::AlignBottom, *pane.text);
    }
}

bool COldStatusBar::TakeCellSize(int cell_width, int cell_height) {
    if (cell_width <= 0 || cell_height <= 0) return false;
    if (cell_width == cell_width_ && cell_height == cell_height_) return false;
    // The cells get the room that the bar leaves them, and the bar follows the cells: at some frame
    // sizes the two swing between two sizes for ever (a smaller bar gives larger cells, which give a
    // larger bar). Going back to the size before, in a frame that has not changed, is that swing:
    // the bar keeps the size it has.
    const QSize frame = parentWidget() ? parentWidget()->size() : QSize();
    if (cell_width == previous_width_ && cell_height == previous_height_ && frame == sized_in_) return false;
    previous_width_ = cell_width_;
    previous_height_ = cell_height_;
    sized_in_ = frame;
    cell_width_ = cell_width;
    cell_height_ = cell_height;
    return true;
}

}  // namespace keswin

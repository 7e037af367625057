#include "framework/emulator/ui/attribute_list_box.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include "utility/ui/loc_color_dialog.h"

namespace keswin {

namespace {

/// Paints each row in its element's colours.
class AttributeDelegate final : public QStyledItemDelegate {
public:
    AttributeDelegate(const CTextDispColors& colors, QObject* parent)
        : QStyledItemDelegate(parent), colors_(colors) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const auto& pair = colors_.pair(index.row());
        const QColor foreground = CLocColorDialog::FromColorRef(pair.foreground);
        painter->save();
        painter->fillRect(option.rect, CLocColorDialog::FromColorRef(pair.background));
        painter->setPen(foreground);
        painter->drawText(option.rect.adjusted(20, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          index.data().toString());
        if (option.state & QStyle::State_Selected) {
            painter->setPen(QPen(foreground, 2));
            painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Room above and below the name for the frame of the selected row.
        size.setHeight(size.height() + 6);
        return size;
    }

private:
    const CTextDispColors& colors_;
};

}  // namespace

CAttributeListBox::CAttributeListBox(const CTextDispColors& colors, QWidget* parent)
    : QListWidget(parent), colors_(colors) {
    setItemDelegate(new AttributeDelegate(colors_, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // Whole rows only: the top row is never shown cut.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

}  // namespace keswin

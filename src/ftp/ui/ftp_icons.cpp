/*
 * Paints the icons and drag pointers with QPainter, so no image files are needed. The helpers draw
 * single shapes in the coordinates of a 16 by 16 square; the public functions make a transparent
 * pixmap, choose colours and layer the shapes, later ones covering earlier ones. Each call paints
 * afresh and no state is shared between calls. QPixmap needs the QGuiApplication object, so these
 * functions may run only after it has been created.
 */
#include "ftp/ui/ftp_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "ftp/engine/session/ftp_list_model.h"
#include "ftp/ui/ftp_strings.h"

namespace keswin::ftp {

namespace {

QPixmap Canvas() {
    QPixmap pixmap(16, 16);
    // A new pixmap has undefined contents; without the fill, stray pixels could show around the
    // shapes.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Leaves its own pen and brush set on the painter, so a caller that draws on must set what it
// needs.
void Folder(QPainter& p, bool open, const QColor& fill) {
    p.setPen(QColor(120, 90, 20));
    p.setBrush(fill);
    // A one-pixel outline reaches one pixel past the given width: the body spans columns 1 to 14
    // (1 + 13) and rows 4 to 14.
    p.drawRect(1, 4, 13, 10);
    p.drawRect(1, 2, 5, 2);
    if (open) {
        // The slanted front of an open folder, drawn last and in a lighter fill so that it stands
        // out from the body it covers.
        QPolygon flap({QPoint(3, 7), QPoint(15, 7), QPoint(13, 14), QPoint(1, 14)});
        p.setBrush(fill.lighter(120));
        p.drawPolygon(flap);
    }
}

void Drive(QPainter& p, const QColor& body, const char* mark) {
    p.setPen(Qt::black);
    p.setBrush(body);
    p.drawRoundedRect(1, 4, 14, 9, 2, 2);
    p.setPen(Qt::black);
    QFont font = p.font();
    // Sized in pixels, not points, so the mark fits the 9-pixel-high body whatever the screen's
    // resolution.
    font.setPixelSize(7);
    p.setFont(font);
    p.drawText(QRect(1, 4, 14, 9), Qt::AlignCenter, QString::fromLatin1(mark));
}

void Arrow(QPainter& p, bool down, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The up arrow is the down arrow mirrored about row 8, y becoming 16 - y: the tip (8, 15)
    // turns into (8, 1). A change to one shape needs the same change in the other.
    QPolygon shape = down ? QPolygon({QPoint(5, 1), QPoint(11, 1), QPoint(11, 8), QPoint(14, 8),
                                      QPoint(8, 15), QPoint(2, 8), QPoint(5, 8)})
                          : QPolygon({QPoint(5, 15), QPoint(11, 15), QPoint(11, 8), QPoint(14, 8),
                                      QPoint(8, 1), QPoint(2, 8), QPoint(5, 8)});
    p.drawPolygon(shape);
}

void Letter(QPainter& p, const QString& text, const QColor& colour) {
    QFont font = p.font();
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, text);
}

}  // namespace

QIcon TreeIcon(int picture) {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    switch (picture) {
        case kPictureOpenFolder:
            Folder(p, true, QColor(240, 200, 80));
            break;
        case kPictureClosedFolder:
            Folder(p, false, QColor(240, 200, 80));
            break;
        case kPictureSelectedFolder:
            // The selected folder has the open shape; only its blue fill tells it from an open
            // one.
            Folder(p, true, QColor(120, 170, 240));
            break;
        case kPictureFloppyDrive:
            Drive(p, QColor(200, 200, 200), "R");
            break;
        case kPictureCdRomDrive:
            Drive(p, QColor(230, 230, 250), "CD");
            break;
        case kPictureNetDrive:
            Drive(p, QColor(170, 220, 170), "N");
            break;
        case kPictureRamDrive:
            Drive(p, QColor(250, 210, 210), "M");
            break;
        // Takes the remaining pictures and also numbers outside the enumeration: a grey drive
        // without a mark.
        default:
            Drive(p, QColor(190, 190, 190), "");
            break;
    }
    return QIcon(pixmap);
}

QIcon CommandIcon(unsigned command) {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (command) {
        case kCmdTransfer:
            Arrow(p, true, QColor(30, 120, 30));
            break;
        case kCmdRename:
            Letter(p, QStringLiteral("ab"), QColor(40, 40, 160));
            break;
        case kCmdDelete:
            p.setPen(QPen(QColor(200, 30, 30), 3));
            p.drawLine(3, 3, 13, 13);
            p.drawLine(13, 3, 3, 13);
            break;
        case kCmdCreateFolder:
            Folder(p, false, QColor(240, 200, 80));
            // Must follow the folder, which would otherwise paint over the sign.
            Letter(p, QStringLiteral("+"), QColor(30, 120, 30));
            break;
        case kCmdRemoveFolder:
            Folder(p, false, QColor(240, 200, 80));
            Letter(p, QStringLiteral("-"), QColor(200, 30, 30));
            break;
        case kCmdView:
            p.setPen(QColor(40, 40, 40));
            p.setBrush(Qt::white);
            p.drawRect(3, 1, 10, 14);
            // Four lines of writing, at y = 4, 7, 10 and 13, inside the page that ends at 15.
            for (int y = 4; y < 14; y += 3) p.drawLine(5, y, 11, y);
            break;
        case kCmdTextMode:
            Letter(p, QStringLiteral("T"), Qt::black);
            break;
        case kCmdBinaryMode:
            Letter(p, QStringLiteral("01"), Qt::black);
            break;
        case kCmdAutoSenseMode:
            Letter(p, QStringLiteral("A"), Qt::black);
            break;
        case kCmdDragAndDropMode:
            Arrow(p, false, QColor(30, 90, 160));
            break;
        case kCmdCommandMode:
            Letter(p, QStringLiteral(">_"), Qt::black);
            break;
        case kCmdRefresh:
            p.setPen(QPen(QColor(30, 120, 30), 2));
            // drawArc counts in sixteenths of a degree, counterclockwise from three o'clock: it
            // starts at 30 degrees and runs 300 to 330, which leaves a 60-degree gap on the right.
            p.drawArc(3, 3, 10, 10, 30 * 16, 300 * 16);
            break;
        case kCmdAbort:
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(200, 30, 30));
            p.drawEllipse(2, 2, 12, 12);
            p.setPen(QPen(Qt::white, 2));
            p.drawLine(5, 8, 11, 8);
            break;
        case kCmdConnectToAnother:
            p.setPen(QPen(QColor(30, 90, 160), 2));
            p.drawLine(2, 8, 14, 8);
            p.drawEllipse(QPoint(3, 8), 2, 2);
            p.drawEllipse(QPoint(13, 8), 2, 2);
            break;
        case kCmdHelpTopics:
            Letter(p, QStringLiteral("?"), QColor(30, 90, 160));
            break;
        // An unknown command gets a fully transparent picture, not a null icon.
        default:
            break;
    }
    return QIcon(pixmap);
}

QIcon SessionIcon() {
    QIcon icon;
    for (const int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // The shapes keep their 16-unit coordinates at both sizes. At 32 the factor is 2.0 and pen
        // widths grow too, so 1.5 becomes 3 pixels.
        p.scale(size / 16.0, size / 16.0);
        Folder(p, false, QColor(240, 200, 80));
        // Up and down through the folder: files going both ways.
        p.setPen(QPen(QColor(30, 90, 160), 1.5));
        p.drawLine(QPointF(5, 12), QPointF(5, 6));
        p.drawLine(QPointF(3, 8), QPointF(5, 6));
        p.drawLine(QPointF(7, 8), QPointF(5, 6));
        p.setPen(QPen(QColor(30, 120, 30), 1.5));
        p.drawLine(QPointF(11, 6), QPointF(11, 12));
        p.drawLine(QPointF(9, 10), QPointF(11, 12));
        p.drawLine(QPointF(13, 10), QPointF(11, 12));
        // Painting ends before the icon takes the pixmap, so it takes the finished picture.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QPixmap DropCursorPicture(DropCursor kind) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The arrow, its tip at the centre.
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({QPoint(16, 16), QPoint(16, 28), QPoint(19, 25), QPoint(21, 30), QPoint(23, 29),
                            QPoint(21, 24), QPoint(25, 24)}));
    // A small sheet with two lines of writing, placed by its top left corner to the right of the
    // arrow's tip.
    const auto page = [&p](int x, int y) {
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawRect(x, y, 7, 9);
        p.drawLine(x + 2, y + 3, x + 5, y + 3);
        p.drawLine(x + 2, y + 5, x + 5, y + 5);
    };
    switch (kind) {
        case DropCursor::Single:
            page(23, 19);
            break;
        case DropCursor::Multiple:
            page(21, 17);
            // Covers part of the first sheet, three pixels further right and down; its edges, 24 +
            // 7 = 31 and 20 + 9 = 29, still fit the 32 pixels.
            page(24, 20);
            break;
        case DropCursor::Not:
            p.setPen(QPen(QColor(200, 0, 0), 2));
            // Without this the white brush left from the arrow would fill the ring and hide what
            // is under it.
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPoint(26, 24), 5, 5);
            p.drawLine(QPoint(22, 20), QPoint(30, 28));
            break;
    }
    p.end();
    return pixmap;
}

}  // namespace keswin::ftp

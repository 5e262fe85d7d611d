// The kalendo window's fair peer: the same controls at the same places, with the same texts,
// picture and font, written as a Qt programmer would in plain Qt widgets (no forms layer, no
// date library), ending after its first paint.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <cmath>

#include "bench/gui/FirstPaint.h"
#include "kalendo/demo/CalendarPicture.h"

namespace {

// The window's places are given in twips, as the demo's layout has them.
QRect Twips(double left, double top, double width, double height) {
    // A twip is 1/1440 inch, so at 96 pixels per inch 15 twips make one pixel: 1125 becomes 75.
    const auto pixels = [](double twips) { return static_cast<int>(std::lround(twips / 15.0)); };
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

// The calendar page on a transparent ground, as the demo's buttons show it (red is its mask).
QIcon CalendarIcon() {
    // The conversion gives the image an alpha channel, without which the pixels cleared below
    // could not become transparent.
    QImage image = kalendo::CalendarPicture().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only fully opaque pure red matches; a slightly different red would stay visible.
            if (image.pixel(x, y) == qRgb(255, 0, 0)) image.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    return QIcon(QPixmap::fromImage(image));
}

// A frame with a date field, its calendar button, the week-number box and the weekday's name.
struct DateFrame {
    // The place is relative to the window, but the controls are placed relative to the frame,
    // their parent. The check box's left edge and width are parameters because they differ between
    // the two frames by a pixel.
    DateFrame(const QString& title, QWidget* window, const QRect& place, const QDate& date, const QIcon& icon,
              double weeksLeft, double weeksWidth)
        : frame(title, window), field(&frame), calendar(&frame), weeks(&frame), weekday(&frame) {
        frame.setGeometry(place);
        // Qt paints the background role of a child widget only when filling is switched on, so the
        // two calls belong together.
        frame.setAutoFillBackground(true);
        frame.setBackgroundRole(QPalette::Button);
        field.setGeometry(Twips(1125, 255, 2010, 315));
        field.setText(date.toString(QStringLiteral("M/d/yyyy")));
        field.setReadOnly(true);
        field.setToolTip(QStringLiteral("+/- to change"));
        calendar.setGeometry(Twips(3240, 255, 480, 375));
        calendar.setIcon(icon);
        calendar.setIconSize(QSize(19, 19));
        calendar.setToolTip(QStringLiteral("Calendar"));
        weeks.setGeometry(Twips(weeksLeft, 225, weeksWidth, 465));
        weeks.setText(QStringLiteral("Show Week Numbers"));
        weeks.setChecked(true);
        weekday.setGeometry(Twips(1155, 660, 2580, 255));
        // The English locale is named outright, so the weekday does not follow the machine's
        // language.
        weekday.setText(QLocale(QLocale::English).dayName(date.dayOfWeek()));
    }

    // The frame must stay the first member. The others are its children and are destroyed before
    // it, each leaving its parent's list, so the frame does not try to delete them itself.
    QGroupBox frame;
    QLineEdit field;
    QPushButton calendar;
    QCheckBox weeks;
    QLabel weekday;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setPointSizeF(7.5);
    // Set before any widget exists, so that all of them start out with this font.
    QApplication::setFont(font);

    QWidget window(nullptr, Qt::Tool | Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral("Kalendo"));
    window.setGeometry(208, 162, 433, 345);
    window.setFixedSize(433, 345);
    window.setBackgroundRole(QPalette::Dark);
    window.setAutoFillBackground(true);
    const QIcon icon = CalendarIcon();
    // Read once, so that both frames work from the same day even if midnight passes in between.
    const QDate today = QDate::currentDate();

    DateFrame frame1(QStringLiteral("Limit Year - First Day of week is Sunday"), &window, Twips(300, 195, 5880, 945),
                     today, icon, 3915, 1530);

    QLabel info(QStringLiteral("Press +/-- to change date"), &window);
    info.setGeometry(Twips(315, 1155, 5850, 255));
    info.setAlignment(Qt::AlignCenter);
    // An explicitly hidden child stays hidden when the window is shown, so this label takes no
    // part in the first paint.
    info.hide();

    // 720 days are 102 weeks and 6 days, so this frame shows the weekday after today's: Tuesday
    // when today is Monday.
    DateFrame frame2(QStringLiteral("No Limit - First day of Week begins on Monday"), &window,
                     Twips(315, 1425, 5880, 2820), today.addDays(-720), icon, 3900, 1545);

    struct Button {
        const char* caption;
        double left, top;
    };
    // Three columns by three rows, in twips within the second frame.
    const Button buttons[] = {{"Week Number", 120, 960},     {"Date2Julian", 2010, 960},
                              {"Age: YY.MM", 3885, 960},      {"EndOfMonth", 120, 1395},
                              {"WeekDaysInMonth", 2010, 1395}, {"First Day of Year", 3885, 1395},
                              {"Beginning of Week", 120, 1860}, {"End Of Week", 2010, 1860},
                              {"Is Leap Year?", 3885, 1860}};
    for (const Button& b : buttons) {
        // The frame owns these buttons and deletes them, so no pointer is kept.
        auto* button = new QPushButton(QString::fromLatin1(b.caption), &frame2.frame);
        button->setGeometry(Twips(b.left, b.top, 1860, 375));
    }
    QComboBox combo1(&frame2.frame);
    // This has to come before setEditText, which has an effect only on an editable box. The list
    // itself stays empty.
    combo1.setEditable(true);
    combo1.setInsertPolicy(QComboBox::NoInsert);
    combo1.setGeometry(Twips(855, 2400, 1620, 315));
    combo1.setEditText(QStringLiteral("Combo1"));
    QPushButton command8(QStringLiteral("Fill Combobox"), &frame2.frame);
    command8.setGeometry(Twips(2580, 2400, 1680, 330));

    QLabel label4(QStringLiteral("This will show off some of the different date calculations you can do with this "
                                 "class. You can check out the rest on your own."),
                  &window);
    label4.setGeometry(Twips(510, 4380, 5550, 735));
    label4.setWordWrap(true);
    label4.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label4.setFrameShape(QFrame::Box);
    label4.setBackgroundRole(QPalette::Base);
    label4.setAutoFillBackground(true);

    // Attached before show, so that the first paint cannot be missed.
    kalendo::bench::ExitAfterFirstPaint(window);
    window.show();
    return QApplication::exec();
}

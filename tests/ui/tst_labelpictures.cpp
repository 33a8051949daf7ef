// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// keepLabelPictures: a wrapped caption over a typing box is painted from a
// picture of its text; what the learner sees must be what the label draws.
#include "ui/labelpictures.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

using kt::ui::keepLabelPictures;
using kt::ui::paintPictureInBands;

namespace {

const QString Sentence = QStringLiteral("Trăm sông đổ ra bể, nuôi cá chiếc lá trên sông; "
                                        "một cây làm chẳng nên non, ba cây chụm lại nên hòn núi cao.");

// A label that counts how often it draws itself.
class CountingLabel : public QLabel {
public:
    using QLabel::QLabel;
    int drawn = 0;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        ++drawn;
        QLabel::paintEvent(e);
    }
};

// A window with a coloured back and a big wrapped red caption on it, as the
// practice window has over its typing box.
struct Window {
    QWidget back;
    CountingLabel* label = nullptr;

    explicit Window(bool pictures)
    {
        back.setAutoFillBackground(true);
        QPalette pal = back.palette();
        pal.setColor(QPalette::Window, QColor(194, 189, 253));
        back.setPalette(pal);
        label = new CountingLabel(Sentence, &back);
        label->setGeometry(10, 10, 420, 100);
        QFont f(QStringLiteral("Times New Roman"));
        f.setPointSizeF(18);
        f.setBold(true);
        label->setFont(f);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QPalette lp = label->palette();
        lp.setColor(QPalette::WindowText, QColor(255, 0, 0));
        label->setPalette(lp);
        if (pictures)
            keepLabelPictures(label);
        back.resize(440, 120);
        back.show();
        QVERIFY(QTest::qWaitForWindowExposed(&back));
    }

    // The window as the learner sees it, after the label was repainted and
    // its picture taken.
    QImage seen()
    {
        label->repaint();
        QTest::qWait(1);
        label->repaint();
        return back.grab().toImage();
    }
};

// The largest difference of any colour channel between two images.
int difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 256;
    int most = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            most =
                qMax(most, qMax(qAbs(qRed(p) - qRed(q)), qMax(qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q)))));
        }
    }
    return most;
}

// A window's backdrop: a picture with rows and stripes to show any seam or
// shift, stretched over a label of `size`.
QPixmap backdropPicture(const QSize& size)
{
    QPixmap pix(size);
    QPainter p(&pix);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0.0, QColor(250, 251, 255));
    g.setColorAt(1.0, QColor(40, 60, 200));
    p.fillRect(pix.rect(), g);
    p.setPen(QColor(200, 30, 30));
    for (int y = 3; y < size.height(); y += 7)
        p.drawLine(0, y, size.width(), y + size.width() / 9);
    return pix;
}

QLabel* backdrop(QWidget* parent, const QSize& size, const QSize& pictureSize, bool banded)
{
    auto* label = new QLabel(parent);
    label->setGeometry(QRect(QPoint(0, 0), size));
    label->setPixmap(backdropPicture(pictureSize));
    label->setScaledContents(true);
    if (banded)
        paintPictureInBands(label);
    return label;
}

// What a repaint of `region` of the label draws, over a grey ground.
QImage painted(QLabel* label, const QRegion& region)
{
    QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(128, 128, 128));
    label->render(&image, QPoint(), region, QWidget::RenderFlags());
    return image;
}

// Two stripes side by side over 300 rows: a clip region, not one rectangle,
// as a keystroke's repaint over a backdrop gives.
const QRegion TallRegion = QRegion(10, 0, 100, 300) + QRegion(150, 20, 100, 280);

// The threads of this process.
int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

} // namespace

class TestLabelPictures : public QObject {
    Q_OBJECT
private slots:
    // First: it needs a process whose thread pool has not started yet.
    void backdropStaysOnTheGuiThread();
    void backdropLooksAsTheLabelDraws_data();
    void backdropLooksAsTheLabelDraws();
    void looksAsTheLabelDraws_data();
    void looksAsTheLabelDraws();
};

void TestLabelPictures::looksAsTheLabelDraws_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("unchanged") << "";
    QTest::newRow("new text") << "text";
    QTest::newRow("new colour") << "colour";
    QTest::newRow("new size") << "size";
    QTest::newRow("new font") << "font";
}

void TestLabelPictures::looksAsTheLabelDraws()
{
    QFETCH(QString, change);
    Window kept(true);
    Window plain(false);
    QVERIFY(difference(kept.seen(), plain.seen()) <= 2);
    // Repainted unchanged, the label is not drawn again.
    const int drawn = kept.label->drawn;
    kept.label->repaint();
    QCOMPARE(kept.label->drawn, drawn);
    for (Window* w : {&kept, &plain}) {
        if (change == QLatin1String("text")) {
            w->label->setText(QStringLiteral("Ăn quả nhớ kẻ trồng cây."));
        } else if (change == QLatin1String("colour")) {
            QPalette p = w->label->palette();
            p.setColor(QPalette::WindowText, QColor(0, 0, 160));
            w->label->setPalette(p);
        } else if (change == QLatin1String("size")) {
            w->label->resize(300, 100);
        } else if (change == QLatin1String("font")) {
            QFont f = w->label->font();
            f.setPointSizeF(12);
            w->label->setFont(f);
        }
    }
    // The picture of the old look never stands for the new one.
    QVERIFY(difference(kept.seen(), plain.seen()) <= 2);
}

void TestLabelPictures::backdropStaysOnTheGuiThread()
{
    QWidget window;
    window.resize(400, 300);
    QLabel* banded = backdrop(&window, window.size(), window.size(), true);
    const int before = threadCount();
    QVERIFY(before > 0);
    for (int i = 0; i < 3; ++i)
        painted(banded, TallRegion);
    QCOMPARE(threadCount(), before);
    // The same label painted by Qt alone hands the picture to other threads
    // (else this Qt draws on one thread anyway, and there is nothing to see).
    delete banded;
    QLabel* plain = backdrop(&window, window.size(), window.size(), false);
    for (int i = 0; i < 3; ++i)
        painted(plain, TallRegion);
    if (threadCount() == before)
        QSKIP("this Qt draws a picture over 300 rows on its own thread");
}

void TestLabelPictures::backdropLooksAsTheLabelDraws_data()
{
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<QRegion>("region");
    const QRegion whole(0, 0, 400, 300);
    QTest::newRow("picture of its size, whole") << QSize(400, 300) << whole;
    QTest::newRow("picture of its size, two stripes") << QSize(400, 300) << TallRegion;
    QTest::newRow("stretched, whole") << QSize(170, 90) << whole;
    QTest::newRow("stretched, two stripes") << QSize(170, 90) << TallRegion;
    QTest::newRow("stretched, odd corner") << QSize(170, 90) << QRegion(333, 211, 67, 89);
}

void TestLabelPictures::backdropLooksAsTheLabelDraws()
{
    QFETCH(QSize, pictureSize);
    QFETCH(QRegion, region);
    QWidget window;
    window.resize(400, 300);
    QLabel* banded = backdrop(&window, window.size(), pictureSize, true);
    QLabel* plain = backdrop(&window, window.size(), pictureSize, false);
    QCOMPARE(difference(painted(banded, region), painted(plain, region)), 0);
    // A new picture is stretched again, not the old one shown.
    for (QLabel* l : {banded, plain})
        l->setPixmap(backdropPicture(pictureSize.transposed()));
    QCOMPARE(difference(painted(banded, region), painted(plain, region)), 0);
}

QTEST_MAIN(TestLabelPictures)
#include "tst_labelpictures.moc"

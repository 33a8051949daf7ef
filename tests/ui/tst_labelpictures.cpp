// keepLabelPictures: a wrapped caption over a typing box is painted from a
// picture of its text; what the learner sees must be what the label draws.
#include "ui/labelpictures.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

using kt::ui::keepLabelPictures;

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
            most = qMax(most, qMax(qAbs(qRed(p) - qRed(q)), qMax(qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q)))));
        }
    }
    return most;
}

} // namespace

class TestLabelPictures : public QObject {
    Q_OBJECT
private slots:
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

QTEST_MAIN(TestLabelPictures)
#include "tst_labelpictures.moc"

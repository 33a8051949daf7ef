// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QtTest>

using namespace kt;

class IconButtonsStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The real message box, answered by pressing its buttons.
class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A style that wants icons on dialog buttons, as some desktops' do.
        QApplication::setStyle(new IconButtonsStyle);
    }

    void answersAreTheButtonsPressed_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("press");   // a QMessageBox button, or 0 for Escape
        QTest::addColumn<int>("answer");
        using B = dialogs::Buttons;
        using A = dialogs::Answer;
        QTest::newRow("ok") << int(B::Ok) << int(QMessageBox::Ok) << int(A::Ok);
        QTest::newRow("ok, escape") << int(B::Ok) << 0 << int(A::Ok);
        QTest::newRow("yes") << int(B::YesNo) << int(QMessageBox::Yes) << int(A::Yes);
        QTest::newRow("no") << int(B::YesNo) << int(QMessageBox::No) << int(A::No);
        QTest::newRow("cancel") << int(B::YesNoCancel) << int(QMessageBox::Cancel) << int(A::Cancel);
        QTest::newRow("yes/no/cancel, escape") << int(B::YesNoCancel) << 0 << int(A::Cancel);
    }
    void answersAreTheButtonsPressed()
    {
        QFETCH(int, buttons);
        QFETCH(int, press);
        QFETCH(int, answer);
        // The box is looked at, then always answered, so that a failing
        // check cannot leave the test waiting on it.
        bool seen = false;
        QString text;
        int buttonsWithIcons = 0;
        int rowWantsIcons = -1;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = true;
            text = box->text();
            if (auto* row = box->findChild<QDialogButtonBox*>()) {
                rowWantsIcons = row->style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons, nullptr, row);
                for (QAbstractButton* b : row->buttons())
                    buttonsWithIcons += b->icon().isNull() ? 0 : 1;
            }
            if (press)
                box->button(QMessageBox::StandardButton(press))->click();
            else
                QTest::keyClick(box, Qt::Key_Escape);
        });
        const dialogs::Answer got = dialogs::ask(nullptr, QStringLiteral("Bạn có muốn làm lại không?"), QString(),
                                                 dialogs::Buttons(buttons));
        QVERIFY(seen);
        QCOMPARE(text, QStringLiteral("Bạn có muốn làm lại không?"));
        QCOMPARE(int(got), answer);
        // Buttons carry their words only, even where the desktop's style
        // would put icons on them.
        QCOMPARE(rowWantsIcons, 0);
        QCOMPARE(buttonsWithIcons, 0);
    }

    // While the box is open the window system activates another of the
    // program's windows (as it may when the box goes); once the box is
    // answered with Enter, the keyboard is back in the box the window that
    // asked had focused, not in the other window's focused button.
    void theKeyboardGoesBackToTheWindowThatAsked()
    {
        QWidget asking;
        asking.setObjectName(QStringLiteral("frmPractice"));
        auto* typing = new QLineEdit(&asking);
        new QPushButton(QStringLiteral("Làm Lai"), &asking);
        QWidget other;
        other.setObjectName(QStringLiteral("frmProgress"));
        auto* drill = new QPushButton(QStringLiteral("Luyện điểm yếu"), &other);
        other.move(300, 0);
        other.show();
        drill->setFocus();
        asking.show();
        asking.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&asking));
        typing->setFocus();
        QVERIFY(typing->hasFocus());

        bool seen = false;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = true;
            other.activateWindow();
            QTest::keyClick(box, Qt::Key_Return);
        });
        dialogs::ask(&asking, QStringLiteral("Good! Xem Thông kê bài này."));
        QVERIFY(seen);
        QTRY_COMPARE(QApplication::activeWindow(), &asking);
        QVERIFY(typing->hasFocus());
        QVERIFY(!drill->hasFocus());
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"

// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QWindow>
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
        QTest::addColumn<int>("press"); // a QMessageBox button, or 0 for Escape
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
        const dialogs::Answer got =
            dialogs::ask(nullptr, QStringLiteral("Bạn có muốn làm lại không?"), QString(), dialogs::Buttons(buttons));
        QVERIFY(seen);
        QCOMPARE(text, QStringLiteral("Bạn có muốn làm lại không?"));
        QCOMPARE(int(got), answer);
        // Buttons carry their words only, even where the desktop's style
        // would put icons on them.
        QCOMPARE(rowWantsIcons, 0);
        QCOMPARE(buttonsWithIcons, 0);
    }

    // The real name box: the name typed or picked, trimmed; nothing when
    // cancelled. It offers the names given and starts on the current one.
    void theNameBoxGivesTheNameChosen_data()
    {
        QTest::addColumn<QString>("typed"); // empty: the name shown is kept
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("name");
        QTest::newRow("current name") << "" << true << "Lan";
        QTest::newRow("a new name, spaces trimmed") << "  Hoa " << true << "Hoa";
        QTest::newRow("cancelled") << "Hoa" << false << "";
    }
    void theNameBoxGivesTheNameChosen()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accept);
        bool seen = false;
        QStringList offered;
        QString shown;
        int buttonsWithIcons = 0;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = true;
            auto* names = box->findChild<QComboBox*>();
            if (names) {
                for (int i = 0; i < names->count(); ++i)
                    offered << names->itemText(i);
                shown = names->currentText();
                if (!typed.isEmpty())
                    names->setEditText(typed);
            }
            if (auto* row = box->findChild<QDialogButtonBox*>()) {
                for (QAbstractButton* b : row->buttons())
                    buttonsWithIcons += b->icon().isNull() ? 0 : 1;
            }
            if (accept)
                box->accept();
            else
                box->reject();
        });
        const QString got = dialogs::askName(nullptr, {QStringLiteral("Ai đang tập?"),
                                                       QString(),
                                                       {QStringLiteral("Lan"), QStringLiteral("Minh")},
                                                       QStringLiteral("Lan")});
        QVERIFY(seen);
        QCOMPARE(offered, (QStringList{QStringLiteral("Lan"), QStringLiteral("Minh")}));
        QCOMPARE(shown, QStringLiteral("Lan"));
        QTEST(got, "name");
        QCOMPARE(buttonsWithIcons, 0);
    }

    // The box belongs to its window, so that the desktop keeps it above it:
    // asked from the window, from a widget in it, or from nowhere while the
    // window is the active one.
    void boxBelongsToItsWindow_data()
    {
        QTest::addColumn<QString>("askedFrom");
        QTest::newRow("the window") << "window";
        QTest::newRow("a widget of the window") << "widget";
        QTest::newRow("no widget, the window active") << "none";
    }
    void boxBelongsToItsWindow()
    {
        QFETCH(QString, askedFrom);
        QWidget window;
        window.setObjectName(QStringLiteral("frmPractice"));
        window.resize(400, 300);
        auto* frame = new QWidget(&window);
        auto* box = new QLineEdit(frame);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget* parent = askedFrom == u"window" ? &window : askedFrom == u"widget" ? box : nullptr;

        QWidget* owner = nullptr;
        QWindow* transientParent = nullptr;
        bool modal = false;
        QTimer::singleShot(0, this, [&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!shown)
                return;
            owner = shown->parentWidget();
            transientParent = shown->windowHandle() ? shown->windowHandle()->transientParent() : nullptr;
            modal = shown->isModal();
            shown->button(QMessageBox::Ok)->click();
        });
        dialogs::ask(parent, QStringLiteral("Tốt!"));
        QCOMPARE(owner, &window);
        QVERIFY(transientParent);
        QCOMPARE(transientParent, window.windowHandle());
        QVERIFY(modal);
        QCOMPARE(dialogs::ownerWindow(parent), &window);
    }

    // Where the desktop raises the window over its box on a click, the box
    // comes back on top with the keyboard when the window is activated,
    // once per activation, and still waits for its answer.
    void boxComesBackOverItsActivatedWindow()
    {
        QWidget window;
        window.resize(400, 300);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        struct ShowCount : QObject {
            int shows = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                shows += e->type() == QEvent::Show ? 1 : 0;
                return false;
            }
        } count;
        QPointer<QMessageBox> box;
        bool activeAgain = false;
        int showsAfter = 0;
        bool answeredEarly = false;
        dialogs::Answer answer = dialogs::Answer::Cancel;
        QTimer::singleShot(0, this, [&] {
            box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            box->installEventFilter(&count);
            QTimer::singleShot(50, this, [&] {
                window.activateWindow(); // the click on the window
                QTimer::singleShot(300, this, [&] {
                    activeAgain = box && QApplication::activeWindow() == box.data() && box->isVisible();
                    showsAfter = count.shows;
                    answeredEarly = !box;
                    if (box)
                        box->button(QMessageBox::No)->click();
                });
            });
        });
        answer =
            dialogs::ask(&window, QStringLiteral("Bạn gõ theo kiểu VNI?"), QString(), dialogs::Buttons::YesNoCancel);
        QVERIFY(!answeredEarly);
        QVERIFY(activeAgain);
        QCOMPARE(showsAfter, 1);
        QCOMPARE(answer, dialogs::Answer::No);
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

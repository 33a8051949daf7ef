// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windowcare.h"

#include "ui/resizeforms.h"
#include "ui/settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTextDocumentFragment>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kt::windowcare {

namespace {

const char DesignFontProperty[] = "kt_designFont";
const char AppliedFontProperty[] = "kt_appliedFont";
const char FontPercentProperty[] = "kt_fontPercent";
const char FittedProperty[] = "kt_fitted";
const char FrameCheckedProperty[] = "kt_frameChecked";
const char AutoNameProperty[] = "kt_autoAccessibleName";

bool isProgramWindow(const QObject* o)
{
    const auto* w = qobject_cast<const QWidget*>(o);
    return w && w->isWindow() && w->objectName().startsWith(QLatin1String("frm"));
}

bool isResizable(const QWidget* w)
{
    return w->minimumSize() != w->maximumSize();
}

QString plainCaption(QString text)
{
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    // A mnemonic's & goes (an & before anything but another &), so a doubled
    // && stays as one. By hand: a regular expression would bring its engine
    // in for the first window's names.
    if (text.contains(QLatin1Char('&'))) {
        QString plain;
        plain.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('&') && i + 1 < text.size() && text[i + 1] != QLatin1Char('&'))
                continue;
            plain += text[i];
        }
        text = plain;
    }
    text = text.simplified();
    if (text.size() > 120)
        text = text.left(117) + QStringLiteral("...");
    return text;
}

QString captionOf(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return plainCaption(l->text());
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return plainCaption(b->text());
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return plainCaption(g->title());
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return plainCaption(e->placeholderText());
    return {};
}

} // namespace

void nameOne(QWidget* w, const QWidget* window);

namespace {

class Care : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && !isProgramWindow(watched)) {
            // A widget made after its window was shown (tiles, list rows).
            auto* w = static_cast<QWidget*>(watched);
            if (!w->isWindow() && w->accessibleName().isEmpty() && isProgramWindow(w->window()))
                nameOne(w, w->window());
        } else if (event->type() == QEvent::Show && isProgramWindow(watched)) {
            auto* w = static_cast<QWidget*>(watched);
            if (!w->property(FittedProperty).toBool()) {
                w->setProperty(FittedProperty, true);
                if (isResizable(w)) {
                    const QSize kept = settings::windowSize(w->objectName());
                    if (kept.isValid())
                        w->resize(kept.expandedTo(w->minimumSize()).boundedTo(w->maximumSize()));
                }
                fitToScreen(w);
            }
            nameForScreenReaders(w);
        } else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && isProgramWindow(watched)) {
            // The window system's frame arrives after the first showing, and
            // it may be taller than the frame the fit supposed: once it is
            // known, a title bar off the screen comes back on.
            auto* w = static_cast<QWidget*>(watched);
            if (w->property(FittedProperty).toBool() && !w->property(FrameCheckedProperty).toBool() && frameKnown(w)) {
                w->setProperty(FrameCheckedProperty, true);
                keepFrameOnScreen(w);
            }
        } else if (event->type() == QEvent::Hide && isProgramWindow(watched)) {
            auto* w = static_cast<QWidget*>(watched);
            if (isResizable(w) && !w->isMinimized() && !w->isMaximized() && !w->isFullScreen())
                settings::setWindowSize(w->objectName(), w->size());
        }
        return QObject::eventFilter(watched, event);
    }
};

// Buttons and one-line labels whose caption, at the scaled font, is wider
// than the widget (their check marks, edges and margins do not shrink with
// the font) take a smaller font until the caption fits, down to 70 % of the
// scaled size.
void fitCaption(QWidget* w)
{
    const bool button = qobject_cast<QAbstractButton*>(w) != nullptr;
    const auto* label = qobject_cast<QLabel*>(w);
    const bool oneLine = label && !label->wordWrap() && !label->text().isEmpty()
                         && !label->text().contains(QLatin1Char('\n')) && !Qt::mightBeRichText(label->text());
    if (!button && !oneLine)
        return;
    QFont f = w->font();
    if (f.pointSizeF() <= 0)
        return;
    const double floor = f.pointSizeF() * 0.7;
    while (w->sizeHint().width() > w->width() && f.pointSizeF() - 0.25 >= floor) {
        f.setPointSizeF(f.pointSizeF() - 0.25);
        w->setFont(f);
    }
}

} // namespace

int fitPercent(QSize frame, QSize available)
{
    if (frame.width() <= 0 || frame.height() <= 0 || available.width() <= 0 || available.height() <= 0)
        return 100;
    const int h = int(std::floor(available.width() * 100.0 / frame.width()));
    const int v = int(std::floor(available.height() * 100.0 / frame.height()));
    return std::clamp(std::min(h, v), MinimumPercent, 100);
}

QRect placeInside(QRect frame, QRect available)
{
    QPoint at = frame.topLeft();
    if (frame.right() > available.right())
        at.setX(available.right() - frame.width() + 1);
    if (frame.bottom() > available.bottom())
        at.setY(available.bottom() - frame.height() + 1);
    at.setX(std::max(at.x(), available.left()));
    at.setY(std::max(at.y(), available.top()));
    return QRect(at, frame.size());
}

double scaledPointSize(double designPoints, int percent)
{
    // Down to the quarter point: a caption never grows past its share.
    return std::floor(designPoints * percent / 100.0 * 4.0 + 1e-9) / 4.0;
}

int fontPercent(const QWidget* window)
{
    const QVariant v = window->property(FontPercentProperty);
    return v.isValid() ? v.toInt() : 100;
}

void scaleFonts(QWidget* window, int percent)
{
    percent = std::clamp(percent, MinimumPercent, 100);
    if (fontPercent(window) == percent)
        return;
    window->setProperty(FontPercentProperty, percent);
    QList<QWidget*> widgets{window};
    widgets += window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w != window && (w->isWindow() || !w->testAttribute(Qt::WA_SetFont)))
            continue;
        // A widget the window scaling leaves alone keeps its font as well.
        if (resizeforms::isExempt(w->property("tag").toString()))
            continue;
        // The design font is the one the widget had before the first scaling,
        // or the one its window gave it since (windows set design fonts).
        QVariant design = w->property(DesignFontProperty);
        const QVariant applied = w->property(AppliedFontProperty);
        if (!design.isValid() || !applied.isValid() || applied.value<QFont>() != w->font()) {
            design = w->font();
            w->setProperty(DesignFontProperty, design);
        }
        QFont f = design.value<QFont>();
        if (f.pointSizeF() > 0)
            f.setPointSizeF(std::max(1.0, scaledPointSize(f.pointSizeF(), percent)));
        else if (f.pixelSize() > 0)
            f.setPixelSize(std::max(1, int(std::lround(f.pixelSize() * percent / 100.0))));
        w->setFont(f);
        if (percent < 100)
            fitCaption(w);
        w->setProperty(AppliedFontProperty, w->font());
    }
}

QMargins frameMargins(const QWidget* window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return {};
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    if (window->testAttribute(Qt::WA_WState_Created) && frame != inner)
        return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                        frame.bottom() - inner.bottom());
    // Not framed yet: a common title bar and edges.
    return QMargins(4, 30, 4, 4);
}

void fitToScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins m = frameMargins(window);
    // Only the inside shrinks: the frame keeps its size, so the inside must
    // fit the area less the frame.
    const int percent = fitPercent(window->size(), area.size().shrunkBy(m));
    bool centre = false;
    if (percent < 100) {
        // Recorded at the design size first, so that every widget is scaled
        // from its design place.
        resizeforms::resizeForm(window);
        const QSize design = window->size();
        const QSize smaller(design.width() * percent / 100, design.height() * percent / 100);
        if (isResizable(window)) {
            window->resize(smaller); // its own resize reaction scales the widgets
        } else {
            window->setFixedSize(smaller);
            resizeforms::resizeForm(window);
        }
        scaleFonts(window, percent);
        centre = true;
    }
    QRect frame = outerRect(window, m);
    if (centre)
        frame.moveCenter(area.center());
    placeFrame(window, placeInside(frame, area), m);
}

bool frameKnown(const QWidget* window)
{
    return window->testAttribute(Qt::WA_WState_Created) && window->frameGeometry() != window->geometry();
}

QRect outerRect(const QWidget* window, QMargins margins)
{
    if (frameKnown(window))
        return window->frameGeometry();
    // A window not made yet stands where its frame will.
    if (!window->testAttribute(Qt::WA_WState_Created))
        return QRect(window->pos(), window->size().grownBy(margins));
    const QRect inner = window->geometry();
    return QRect(inner.topLeft() - QPoint(margins.left(), margins.top()), inner.size().grownBy(margins));
}

void placeFrame(QWidget* window, QRect frame, QMargins margins)
{
    // A window not made yet takes the frame's place, and the window system
    // frames it there.
    if (!window->testAttribute(Qt::WA_WState_Created)) {
        window->move(frame.topLeft());
        return;
    }
    // A window made but not framed yet (at its first showing) is placed by
    // its inside: a move would put the inside where the frame should go, and
    // the title bar the window system adds above it off the top of the screen.
    window->setGeometry(QRect(frame.topLeft() + QPoint(margins.left(), margins.top()), window->size()));
}

void keepFrameOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen || !frameKnown(window))
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (!area.contains(frame))
        placeFrame(window, placeInside(frame, area), frameMargins(window));
}

void nameOne(QWidget* w, const QWidget* window)
{
    const QString name = w->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
        return;
    const bool automatic = w->property(AutoNameProperty).toBool();
    if (!w->accessibleName().isEmpty() && !automatic)
        return; // named by its window
    QString text = w == window ? w->windowTitle() : captionOf(w);
    if (text.isEmpty())
        text = plainCaption(w->toolTip());
    if (text.isEmpty())
        text = plainCaption(w->windowTitle());
    if (text.isEmpty())
        text = name;
    w->setAccessibleName(text);
    w->setProperty(AutoNameProperty, true);
}

void nameForScreenReaders(QWidget* window)
{
    QList<QWidget*> widgets{window};
    widgets += window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w == window || !w->isWindow())
            nameOne(w, window);
    }
}

void install()
{
    static Care* care = nullptr;
    if (care || !qApp)
        return;
    care = new Care(qApp);
    qApp->installEventFilter(care);
}

} // namespace kt::windowcare

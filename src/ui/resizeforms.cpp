// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/resizeforms.h"

#include "ui/designwidgets.h"

#include <QVariant>
#include <QWidget>

#include <cmath>

namespace kt::resizeforms {

namespace {

// Keeps a window table and a widget table for the whole run, filled in twips the first time each
// window is scaled. resizeForm passes each of the window's taking-part objects to resizeControl.
// HorizontalScale and VerticalScale supply the percentages and register the window, with its
// current widgets, when it is not yet recorded. resizeControl then scales the widget's record and
// writes it back, either as geometry or as the four line properties. The busy flag in State makes
// a nested resizeForm call return at once.
struct State {
    std::vector<FormRecord> forms;
    std::vector<ControlRecord> controls;
    bool busy = false;
};

State& state()
{
    static State s;
    return s;
}

const char* const LineProperties[4] = {"x1", "y1", "x2", "y2"};

bool isLine(const QObject* object)
{
    for (const char* p : LineProperties) {
        bool ok = false;
        // A missing property gives an invalid QVariant, which reports failure here; string values
        // such as "12" still convert and count.
        object->property(p).toInt(&ok);
        if (!ok)
            return false;
    }
    return true;
}

qint32 lineValue(const QObject* object, const char* name)
{
    return object->property(name).toInt();
}

bool takesPart(const QObject* object)
{
    const QString name = object->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
        return false;
    // A widget takes part unless it is a window; other objects take part only as lines.
    if (object->isWidgetType())
        return !static_cast<const QWidget*>(object)->isWindow();
    return isLine(object);
}

} // namespace

qint32 normaliseX(qint32 x)
{
    // For example, a widget parked at -4960 px (-74400 twips) is recorded at 600 twips, its real
    // 40 px.
    return x < 0 ? x + ParkingOffset : x;
}

qint32 scaled(qint32 recorded, qint32 percent)
{
    // C++ integer division truncates toward zero, as required.
    return static_cast<qint32>(static_cast<qint64>(recorded) * percent / 100);
}

qint32 percentOf(double clientTwips, qint32 recordedTwips)
{
    // A zero recorded size would divide by zero.
    if (recordedTwips == 0)
        return 100;
    // The default rounding mode rounds halves to even.
    const double r = std::nearbyint(clientTwips * 100.0);
    // For example, 6000 client twips against 4500 recorded gives 600000 / 4500 = 133.
    return static_cast<qint32>(static_cast<qint64>(r) / recordedTwips);
}

qint32 scaledX(qint32 recordedX, qint32 percent, qint32 currentX)
{
    const qint32 x = scaled(recordedX, percent);
    // For example, recorded 600 at 200 percent gives 1200; a widget that is parked now goes to
    // -73800.
    return currentX < 0 ? x - ParkingOffset : x;
}

qint32 toTwips(double pixels)
{
    return static_cast<qint32>(std::nearbyint(pixels * TwipsPerPixel));
}

qint32 toPixels(qint32 twips)
{
    return ui::px(twips);
}

bool isExempt(const QString& tag)
{
    // The test is case-sensitive and a prefix test, so "Resize=No" is exempt too.
    return tag.startsWith(QLatin1String("Resize=N"));
}

ArrayName splitArrayName(const QString& objectName)
{
    const qsizetype bar = objectName.lastIndexOf(QLatin1Char('_'));
    // bar > 0 needs a name before the underscore and bar + 1 < size needs text after it, so "_5"
    // and "Btn_" stay whole names.
    if (bar > 0 && bar + 1 < objectName.size()) {
        const QString digits = objectName.mid(bar + 1);
        bool allDigits = true;
        for (QChar c : digits)
            allDigits = allDigits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        bool ok = false;
        const int index = digits.toInt(&ok);
        if (allDigits && ok)
            return {objectName.left(bar), index, true};
    }
    return {objectName, 0, false};
}

std::vector<QObject*> controlsOf(const QWidget* window)
{
    std::vector<QObject*> result;
    if (!window)
        return result;
    // Children of a child window belong to that window, not to this one.
    const auto all = window->findChildren<QObject*>();
    for (QObject* o : all) {
        if (!takesPart(o))
            continue;
        bool inOtherWindow = false;
        // Walks up from the object toward the window; a window met on the way means the object
        // belongs to a nested window.
        for (QObject* p = o->parent(); p && p != window; p = p->parent()) {
            if (p->isWidgetType() && static_cast<QWidget*>(p)->isWindow()) {
                inOtherWindow = true;
                break;
            }
        }
        if (!inOtherWindow)
            result.push_back(o);
    }
    return result;
}

int findForm(const QWidget* window)
{
    const auto& forms = state().forms;
    const QString name = window->objectName();
    for (std::size_t i = 0; i < forms.size(); ++i) {
        // Windows are matched by objectName alone; the first record with that name is used.
        if (forms[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

int registerForm(QWidget* window)
{
    FormRecord r;
    r.name = window->objectName();
    // Position comes from the frame, and the scale base comes from the client area.
    const QRect outer = window->frameGeometry();
    r.top = toTwips(outer.top());
    r.left = toTwips(outer.left());
    r.height = toTwips(outer.height());
    r.width = toTwips(outer.width());
    r.scaleHeight = toTwips(window->height());
    r.scaleWidth = toTwips(window->width());
    state().forms.push_back(r);
    const int position = static_cast<int>(state().forms.size()) - 1;
    for (QObject* control : controlsOf(window)) {
        // A record that already matches by name and index is kept, and no second record is added.
        if (findControl(control, r.name) < 0)
            registerControl(control, r.name);
    }
    return position;
}

int findControl(const QObject* widget, const QString& windowName)
{
    const ArrayName an = splitArrayName(widget->objectName());
    const auto& controls = state().controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlRecord& c = controls[i];
        // A name without an index matches a record with that name whatever its index.
        if (c.formName == windowName && c.name == an.name && (!an.hasIndex || c.index == an.index))
            return static_cast<int>(i);
    }
    return -1;
}

int registerControl(QObject* widget, const QString& windowName)
{
    const ArrayName an = splitArrayName(widget->objectName());
    ControlRecord r;
    r.name = an.name;
    r.index = an.index;
    r.formName = windowName;
    // Lines are tested first because a line widget is also a widget; its record holds the end
    // points, not its geometry.
    if (isLine(widget)) {
        r.top = toTwips(lineValue(widget, "y1"));
        r.left = normaliseX(toTwips(lineValue(widget, "x1")));
        r.height = toTwips(lineValue(widget, "y2"));
        r.width = normaliseX(toTwips(lineValue(widget, "x2")));
    } else if (widget->isWidgetType()) {
        const QRect g = static_cast<QWidget*>(widget)->geometry();
        r.top = toTwips(g.y());
        r.left = normaliseX(toTwips(g.x()));
        r.height = toTwips(g.height());
        r.width = toTwips(g.width());
    }
    // Qt's list widgets already take any height: no integral-height setting
    // to switch off.
    state().controls.push_back(r);
    return static_cast<int>(state().controls.size()) - 1;
}

qint32 HorizontalScale(QWidget* window)
{
    int p = findForm(window);
    if (p < 0)
        p = registerForm(window);
    // For example, 600 px recorded (9000 twips) against 900 px now (13500 twips) gives 150.
    return percentOf(toTwips(window->width()), state().forms[static_cast<std::size_t>(p)].scaleWidth);
}

qint32 VerticalScale(QWidget* window)
{
    int p = findForm(window);
    if (p < 0)
        p = registerForm(window);
    return percentOf(toTwips(window->height()), state().forms[static_cast<std::size_t>(p)].scaleHeight);
}

void resizeControl(QObject* widget, QWidget* window)
{
    // Checked before the scales, so an exempt widget triggers no lookup or registration.
    if (isExempt(widget->property("tag").toString()))
        return;
    // Both percentages are computed again for every widget.
    const qint32 v = VerticalScale(window);
    const qint32 h = HorizontalScale(window);
    const int r = findControl(widget, window->objectName());
    if (r < 0)
        return; // a widget made after the window was recorded: left alone
    const ControlRecord c = state().controls[static_cast<std::size_t>(r)];

    if (isLine(widget)) {
        // The current x1 and x2 decide whether each end point is parked again.
        widget->setProperty("x1", toPixels(scaledX(c.left, h, lineValue(widget, "x1"))));
        widget->setProperty("y1", toPixels(scaled(c.top, v)));
        widget->setProperty("x2", toPixels(scaledX(c.width, h, lineValue(widget, "x2"))));
        widget->setProperty("y2", toPixels(scaled(c.height, v)));
        return;
    }
    if (!widget->isWidgetType())
        return;
    auto* w = static_cast<QWidget*>(widget);
    const qint32 left = scaledX(c.left, h, w->x());
    // For example, a left of 600 and a width of 1500 twips at h = 150 become 900 and 2250 twips.
    w->setGeometry(toPixels(left), toPixels(scaled(c.top, v)), toPixels(scaled(c.width, h)),
                   toPixels(scaled(c.height, v)));
}

void resizeForm(QWidget* window)
{
    State& s = state();
    if (!window || s.busy)
        return;
    s.busy = true;
    // A window whose frame top lies 30000 twips (2000 px) down or more is left as it is.
    if (toTwips(window->frameGeometry().top()) < ParkedWindowTop) {
        for (QObject* control : controlsOf(window))
            resizeControl(control, window);
    }
    s.busy = false;
}

const std::vector<FormRecord>& forms()
{
    return state().forms;
}

const std::vector<ControlRecord>& controls()
{
    return state().controls;
}

bool busy()
{
    return state().busy;
}

void clearTables()
{
    // Dropped records are made again from the current geometry the next time a window is scaled.
    state().forms.clear();
    state().controls.clear();
}

} // namespace kt::resizeforms

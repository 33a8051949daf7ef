// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's typing surfaces, each opened through its window's own
// reactions and left ready for the next keystroke, plus a bare QLineEdit to
// compare them with. Shared by the in-process keystroke benchmark and the
// window host of the outside latency benchmark.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

namespace ktbench {

// One key as both benchmarks send it: the Qt key for in-process events and
// the X keysym name for XTest.
struct Key {
    int qtKey;
    const char* keysym;
    char character = 0; // typed as this character (capitals) in-process
};

struct Surface {
    QString name;
    QPointer<QWidget> window;  // the top-level window that holds the box
    QPointer<QWidget> box;     // the widget the keys go to
    QPointer<QWidget> watched; // a widget every key of the cycle repaints
    std::vector<Key> cycle;    // keys that bring the surface back to where it began
    std::function<void()> close;
};

// "bare", "freetyping", "typealong", "practice-timed", "practice-untimed",
// "game".
QStringList surfaceNames();

// Opens a surface (windows shown, prefix typed); an unknown name gives a
// surface without a window. `visualNarrator` shows the narrator's windows
// also on the offscreen platform (without voice), so that its drawing counts.
Surface openSurface(const QString& name, bool visualNarrator);

// Sends one key press and release to the surface's box, as the keyboard
// would (the application's and the box's event filters see them).
void sendKey(const Surface& s, const Key& key);

// Runs what a keystroke left posted, the repaint of the changed regions
// included, without waiting for timers.
void flushPosted();

// Counts paint events per widget (by objectName, else class name) and the
// area they cover, over the whole application.
class PaintCensus : public QObject {
public:
    PaintCensus();
    ~PaintCensus() override;

    void reset();
    int paints() const { return m_paints; }
    qint64 area() const { return m_area; }
    const QHash<QString, int>& perWidget() const { return m_perWidget; }
    QString report(int keys) const; // widgets by paints, most first
    bool verbose = false;           // each paint to stderr

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    int m_paints = 0;
    qint64 m_area = 0;
    QHash<QString, int> m_perWidget;
};

} // namespace ktbench

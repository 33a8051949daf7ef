// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/settings.h"

#include <QSettings>

#include <cstdio>
#include <memory>

namespace kt::settings {

namespace {

// The run's one QSettings and whether its file failed to parse; store() creates it on first use,
// and reset() drops it so that the next use reads the file afresh.
struct Store {
    std::unique_ptr<QSettings> settings;
    bool damaged = false;
};

Store& store()
{
    static Store s;
    if (!s.settings) {
        s.settings = std::make_unique<QSettings>();
        // Checked once per creation: a damaged file makes every reader return its fallback and
        // every writer do nothing for the rest of the run.
        s.damaged = s.settings->status() == QSettings::FormatError;
        if (s.damaged) {
            std::fprintf(stderr,
                         "keytrava: the settings file %s cannot be read; the defaults are used and "
                         "the file is left as it is.\n",
                         qPrintable(s.settings->fileName()));
        }
    }
    return s;
}

QVariant value(const char* key)
{
    Store& s = store();
    // An empty QVariant, so each typed reader below falls back to its default.
    if (s.damaged)
        return {};
    return s.settings->value(QLatin1String(key));
}

QString sizeKey(const QString& windowName)
{
    return QStringLiteral("windows/%1/size").arg(windowName);
}

constexpr int LargestSide = 20000;

} // namespace

bool readBool(const char* key, bool fallback)
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    // A non-bool value is compared as text: " TRUE " is trimmed and lowered to "true", giving
    // true; "yes" gives `fallback`.
    const QString text = v.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return fallback;
}

QString readChoice(const char* key, const QStringList& allowed, const QString& fallback)
{
    const QVariant v = value(key);
    // Only a string value can match one of `allowed`; any other type goes straight to `fallback`.
    if (v.typeId() != QMetaType::QString)
        return fallback;
    const QString text = v.toString();
    return allowed.contains(text) ? text : fallback;
}

QString readText(const char* key)
{
    const QVariant v = value(key);
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

void write(const char* key, const QVariant& v)
{
    Store& s = store();
    if (s.damaged)
        return;
    s.settings->setValue(QLatin1String(key), v);
}

QSize windowSize(const QString& windowName)
{
    Store& s = store();
    if (s.damaged)
        return {};
    const QString text = s.settings->value(sizeKey(windowName)).toString();
    // "800x600" splits into "800" and "600" and gives QSize(800, 600); "800x600x2" has three
    // parts, and "0x600" or "25000x600" fail the range check, so each gives an invalid size.
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() != 2)
        return {};
    bool okW = false;
    bool okH = false;
    const int w = parts[0].toInt(&okW);
    const int h = parts[1].toInt(&okH);
    if (!okW || !okH || w <= 0 || h <= 0 || w > LargestSide || h > LargestSide)
        return {};
    return QSize(w, h);
}

void setWindowSize(const QString& windowName, const QSize& size)
{
    Store& s = store();
    // A size windowSize would reject is never stored, so a stored size always reads back.
    if (s.damaged || !size.isValid() || size.width() > LargestSide || size.height() > LargestSide)
        return;
    s.settings->setValue(sizeKey(windowName), QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
}

bool damaged()
{
    return store().damaged;
}

void sync()
{
    Store& s = store();
    if (!s.damaged)
        s.settings->sync();
}

void reset()
{
    Store& s = store();
    // Pending changes go to disk first, since the QSettings is destroyed next.
    if (s.settings && !s.damaged)
        s.settings->sync();
    s.settings.reset();
    s.damaged = false;
}

} // namespace kt::settings

// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/progress.h"

#include "ui/shell.h"

#include "progress/progresswindow.h"
#include "store/progressstore.h"
#include "ui/dialogs.h"

#include <QPointer>
#include <QSettings>

#include <memory>

namespace kt::progress {

namespace {

std::unique_ptr<store::ProgressStore>& ownedStore()
{
    static std::unique_ptr<store::ProgressStore> s;
    return s;
}

QPointer<ProgressWindow>& window()
{
    static QPointer<ProgressWindow> w;
    return w;
}

} // namespace

void openStore(const QString& path)
{
    closeStore();
    auto s = std::make_unique<store::ProgressStore>(path.isEmpty() ? store::ProgressStore::defaultPath() : path);
    s->setNotice([](const QString& text) {
        dialogs::ask(nullptr, text, {}, dialogs::Buttons::Ok, dialogs::Icon::Warning);
    });
    const QString learner = QSettings().value(QStringLiteral("progress/learner")).toString();
    if (!learner.trimmed().isEmpty())
        s->setLearner(learner);
    store::setRecorder(s.get());
    store::setProgressStore(s.get());
    ownedStore() = std::move(s);
}

void closeStore()
{
    unload();
    if (!ownedStore())
        return;
    store::setRecorder(nullptr);
    store::setProgressStore(nullptr);
    ownedStore().reset();
}

void showProgress()
{
    store::ProgressStore* s = store::progressStore();
    if (!s)
        return;
    if (!window()) {
        window() = new ProgressWindow(s);
        adoptWindow(window());
    } else
        window()->reload();
    window()->show();
    window()->raise();
    window()->activateWindow();
}

QWidget* progressWindow()
{
    return window().data();
}

void unload()
{
    if (window()) {
        delete window().data();
        window() = nullptr;
    }
}

} // namespace kt::progress

// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/appsettings.h"

#include "input/inputstate.h"
#include "input/vietinputindicator.h"
#include "narrator/characternarrator.h"
#include "ui/settings.h"

#include <QAction>
#include <QMenu>

#include <set>

namespace kt {

namespace {

// The words stored in the settings for each choice. Reading and writing use the same constants, so
// a kept value always reads back. "vni" names both the VNI method and the VNI Windows charset,
// under different keys.
const QString Vni = QStringLiteral("vni");
const QString Telex = QStringLiteral("telex");
const QString Traditional = QStringLiteral("traditional");
const QString Modern = QStringLiteral("modern");
const QString Unicode = QStringLiteral("unicode");

// Writes all four input switches whenever any one changes. Each enum becomes one of two words,
// e.g. Method::Telex gives "telex" and any other method gives "vni".
void saveInputSettings(const input::InputState* state)
{
    settings::write(settings::InputVietnamese, state->vietnamese());
    settings::write(settings::InputMethod, state->method() == input::Method::Telex ? Telex : Vni);
    settings::write(settings::InputToneStyle, state->toneStyle() == input::ToneStyle::Modern ? Modern : Traditional);
    settings::write(settings::InputImeSends, state->imeCharset() == input::Charset::VniWindows ? Vni : Unicode);
}

// A narrator that passes every request to the character while the narrator
// is on, and drops them while it is off.
class SwitchableNarrator : public Narrator {
public:
    // Each narrator joins all() for its lifetime, and the destructor removes it, so setNarratorOn
    // only reaches narrators that are still alive.
    explicit SwitchableNarrator(std::unique_ptr<Narrator> inner) : m_inner(std::move(inner)) { all().insert(this); }
    ~SwitchableNarrator() override { all().erase(this); }

    // A function-local static, built on first use, so a narrator created at any time finds the set
    // ready.
    static std::set<SwitchableNarrator*>& all()
    {
        static std::set<SwitchableNarrator*> narrators;
        return narrators;
    }

    // The switch went off: what is being said stops and the character goes.
    void silence()
    {
        m_inner->stop();
        m_inner->hide();
    }

    bool load(const QString& id, const QString& file) override { return m_inner->load(id, file); }
    void setLanguage(int id) override { m_inner->setLanguage(id); }
    void setBalloonFont(const QString& family) override { m_inner->setBalloonFont(family); }
    int balloonStyle() const override { return m_inner->balloonStyle(); }
    void setBalloonStyle(int style) override { m_inner->setBalloonStyle(style); }
    void setSoundEffects(bool on) override { m_inner->setSoundEffects(on); }
    // Only show, play, speak, think and speakKeyName check the switch on every call. Hiding,
    // stopping and the setup calls always pass through. A narrator silenced by the switch stays
    // hidden after the switch goes back on, until its next show.
    void show() override
    {
        if (narratorOn())
            m_inner->show();
    }
    void hide() override { m_inner->hide(); }
    void moveTo(int x, int y) override { m_inner->moveTo(x, y); }
    void keepClearOf(const QList<QWidget*>& widgets) override { m_inner->keepClearOf(widgets); }
    void play(const QString& animation) override
    {
        if (narratorOn())
            m_inner->play(animation);
    }
    void speak(const QString& text) override
    {
        if (narratorOn())
            m_inner->speak(text);
    }
    void think(const QString& text) override
    {
        if (narratorOn())
            m_inner->think(text);
    }
    void speakKeyName(const QString& name) override
    {
        if (narratorOn())
            m_inner->speakKeyName(name);
    }
    void stop() override { m_inner->stop(); }
    void stopAll() override { m_inner->stopAll(); }
    void setHomeWindow(QWidget* window) override { m_inner->setHomeWindow(window); }

private:
    std::unique_ptr<Narrator> m_inner;
};

// The kept value is read from the settings once, on the first call, defaulting to on. Later reads
// come from the static, which setNarratorOn updates together with the settings.
bool& narratorSwitch()
{
    static bool on = settings::readBool(settings::NarratorOn, true);
    return on;
}

} // namespace

void keepInputSettings(input::InputState* state)
{
    using namespace input;
    // Each stored word is compared with one word only. For example, sends equal to "vni" gives
    // Charset::VniWindows, and anything else gives Charset::Unicode.
    const QString method = settings::readChoice(settings::InputMethod, {Vni, Telex}, Vni);
    const QString style = settings::readChoice(settings::InputToneStyle, {Traditional, Modern}, Traditional);
    const QString sends = settings::readChoice(settings::InputImeSends, {Unicode, Vni}, Unicode);
    state->setVietnamese(settings::readBool(settings::InputVietnamese, true));
    state->setMethod(method == Telex ? Method::Telex : Method::Vni);
    state->setToneStyle(style == Modern ? ToneStyle::Modern : ToneStyle::Traditional);
    state->setImeCharset(sends == Vni ? Charset::VniWindows : Charset::Unicode);
    // Connected only after the kept values are applied, so applying them cannot save through this
    // connection. Using state as the context ties the connection to its lifetime.
    QObject::connect(state, &InputState::changed, state, [state] { saveInputSettings(state); });
}

bool narratorOn()
{
    return narratorSwitch();
}

void setNarratorOn(bool on)
{
    // Setting the current value again writes nothing and silences no narrator.
    if (narratorSwitch() == on)
        return;
    narratorSwitch() = on;
    settings::write(settings::NarratorOn, on);
    // Only switching off acts on live narrators. Switching on leaves them as they are.
    if (!on) {
        for (SwitchableNarrator* n : SwitchableNarrator::all())
            n->silence();
    }
}

void installSwitchableNarrator()
{
    // Every narrator the factory makes is a CharacterNarrator behind the switch, registered in
    // all() as it is built.
    setNarratorFactory([] { return std::make_unique<SwitchableNarrator>(std::make_unique<CharacterNarrator>()); });
}

void extendIndicatorMenu()
{
    // The action's tick is read from the switch each time the extender runs, and toggling it goes
    // through setNarratorOn. Using the menu as the connection's context ends the connection with
    // the menu.
    input::VietInputIndicator::setMenuExtender([](QMenu* menu) {
        QAction* narrator = menu->addAction(QStringLiteral("Người dẫn chuyện nói (narrator on)"));
        narrator->setCheckable(true);
        narrator->setChecked(narratorOn());
        QObject::connect(narrator, &QAction::toggled, menu, [](bool on) { setNarratorOn(on); });
    });
}

} // namespace kt

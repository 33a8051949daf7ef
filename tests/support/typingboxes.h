// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "input/heldtextbox.h"
#include "input/imeawaretext.h"
#include "input/input.h"

#include <QLineEdit>
#include <QTest>

// The two kinds of typing box a learner's text goes into, each attached to
// the built-in input layer: one holding VNI Windows characters, one holding
// Unicode. Tests type keys into one and read back what it holds.
struct TypingBoxes {
    kt::input::HeldTextBox vni{kt::input::Charset::VniWindows};
    QLineEdit unicode;

    TypingBoxes()
    {
        kt::input::attach(&vni, kt::input::Charset::VniWindows);
        kt::input::attach(&unicode, kt::input::Charset::Unicode);
    }

    // Empties the box, types `keys` into it and returns what it then holds
    // (VNI Windows characters for the held box).
    QString type(bool held, const QString& keys)
    {
        if (held) {
            vni.setModelText(QString());
            QTest::keyClicks(&vni, keys);
            return vni.modelText();
        }
        kt::input::ImeAwareText::of(&unicode)->clear();
        QTest::keyClicks(&unicode, keys);
        return unicode.text();
    }
};

// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/classroompage.h"

#include "classroom/pgpass.h"
#include "core/intervaltimer.h"
#include "progress/classroomlink.h"
#include "progress/progresstexts.h"
#include "ui/escapekey.h"
#include "ui/learnercaption.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kt::progress {

namespace {

QLineEdit* textBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    // Wide enough for about 28 'x' characters in the box's font.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 28);
    return box;
}

} // namespace

// The fields start from the link's kept settings. The refresh redraws the status only while the
// page is visible, and the status is also shown once straight away.
ClassroomPage::ClassroomPage(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmClassroom"));
    ui::setCaption(this, texts::classroomCaption());
    build();
    ui::closeOnEscape(this);
    fill(ClassroomLink::instance().settings());
    m_refresh = new IntervalTimer(this, 1000, true);
    m_refresh->onTick([this] {
        if (isVisible())
            showStatus();
    });
    showStatus();
}

void ClassroomPage::build()
{
    auto* intro =
        new QLabel(QStringLiteral("Nhập một lần: máy chủ của trường, lớp và tên đăng nhập thầy cô đã cấp cho bạn. "
                                  "Tiến bộ vẫn được lưu trên máy này và được gửi lên máy chủ khi kết nối được."),
                   this);
    intro->setWordWrap(true);
    m_serverBox = textBox(this, "txtServer");
    m_serverBox->setPlaceholderText(QStringLiteral("tên máy hoặc địa chỉ"));
    m_portBox = textBox(this, "txtPort");
    // Ports outside 1..65535 are refused, and an empty port reads back as 0.
    m_portBox->setValidator(new QIntValidator(1, 65535, m_portBox));
    m_portBox->setPlaceholderText(QStringLiteral("5432"));
    m_databaseBox = textBox(this, "txtDatabase");
    m_classBox = textBox(this, "txtClass");
    m_loginBox = textBox(this, "txtLogin");
    m_passwordBox = textBox(this, "txtPassword");
    m_passwordBox->setEchoMode(QLineEdit::Password);
    m_savePasswordCheck = new QCheckBox(QStringLiteral("Nhớ mật khẩu trên máy này (tệp ~/.pgpass)"), this);
    m_savePasswordCheck->setObjectName(QStringLiteral("chkSavePassword"));
    m_savePasswordCheck->setChecked(true);
    m_sslModeBox = new QComboBox(this);
    m_sslModeBox->setObjectName(QStringLiteral("cboSslMode"));
    for (const char* mode : {"prefer", "require", "verify-full", "disable"})
        m_sslModeBox->addItem(QLatin1String(mode));
    m_sslModeBox->setToolTip(QStringLiteral("prefer: mã hóa (TLS) khi máy chủ hỗ trợ"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Máy chủ:"), m_serverBox);
    form->addRow(QStringLiteral("Cổng:"), m_portBox);
    form->addRow(QStringLiteral("Cơ sở dữ liệu:"), m_databaseBox);
    form->addRow(QStringLiteral("Lớp:"), m_classBox);
    form->addRow(QStringLiteral("Tên đăng nhập:"), m_loginBox);
    form->addRow(QStringLiteral("Mật khẩu:"), m_passwordBox);
    form->addRow(QString(), m_savePasswordCheck);
    form->addRow(QStringLiteral("Mã hóa (sslmode):"), m_sslModeBox);

    m_saveButton = new QPushButton(QStringLiteral("Lưu và kết nối"), this);
    m_saveButton->setObjectName(QStringLiteral("cmdSave"));
    m_saveButton->setDefault(true);
    m_statusLine = new QLabel(this);
    m_statusLine->setObjectName(QStringLiteral("lblClassroomStatus"));
    m_statusLine->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_saveButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(m_statusLine);
    layout->addStretch(1);
    connect(m_saveButton, &QPushButton::clicked, this, &ClassroomPage::save);
}

// A port of 0 or less shows as an empty box. A kept sslMode missing from the list is added, so it
// stays selected rather than being replaced. The password box is never filled.
void ClassroomPage::fill(const classroom::ConnectionSettings& s)
{
    m_serverBox->setText(s.host);
    m_portBox->setText(s.port > 0 ? QString::number(s.port) : QString());
    m_databaseBox->setText(s.database);
    m_classBox->setText(s.className);
    m_loginBox->setText(s.login);
    const int mode = m_sslModeBox->findText(s.sslMode);
    if (mode < 0)
        m_sslModeBox->addItem(s.sslMode);
    m_sslModeBox->setCurrentText(s.sslMode);
}

// All text fields are trimmed, and an empty port becomes 0. The password is not part of these
// settings.
classroom::ConnectionSettings ClassroomPage::entered() const
{
    classroom::ConnectionSettings s;
    s.host = m_serverBox->text().trimmed();
    s.port = m_portBox->text().trimmed().toInt();
    s.database = m_databaseBox->text().trimmed();
    s.className = m_classBox->text().trimmed();
    s.login = m_loginBox->text().trimmed();
    s.sslMode = m_sslModeBox->currentText();
    return s;
}

// The password goes to the password file only when one is typed and the box is ticked; once stored
// it is cleared, so the link gets an empty password. If storing fails, the settings and the
// password box stay as they are and the problem is shown. Otherwise the box is emptied, the
// settings are saved and sending restarts.
bool ClassroomPage::save()
{
    const classroom::ConnectionSettings s = entered();
    QString password = m_passwordBox->text();
    // A previous saving's problem is dropped at each attempt.
    m_problem.clear();
    if (!password.isEmpty() && m_savePasswordCheck->isChecked()) {
        QString error;
        if (!classroom::storePgPassword(classroom::pgPassPath(),
                                        classroom::pgPassKey(s.host, s.port, s.database, s.login), password, &error)) {
            m_problem = QStringLiteral("Không ghi được mật khẩu vào %1: %2").arg(classroom::pgPassPath(), error);
            showStatus();
            return false;
        }
        password.clear(); // libpq reads it from its file
    }
    m_passwordBox->clear();
    ClassroomLink::instance().change(s, password);
    showStatus();
    return true;
}

// The first case that holds wins: a saving problem, then no class, then connected as teacher, then
// connected, then the sender's problem, otherwise still connecting. The waiting line, when there
// is one, goes below on its own line.
void ClassroomPage::showStatus()
{
    const ClassroomLink& link = ClassroomLink::instance();
    const classroom::OutboxSender::Status st = link.status();
    QString text;
    if (!m_problem.isEmpty())
        text = m_problem;
    else if (!link.sending())
        text = QStringLiteral("Chưa chọn lớp: tiến bộ chỉ được lưu trên máy này.");
    else if (st.connected && st.teacher)
        text = QStringLiteral("Đã kết nối. Bạn là giáo viên của lớp %1.").arg(link.settings().className);
    else if (st.connected)
        text = QStringLiteral("Đã kết nối với lớp %1.").arg(link.settings().className);
    else if (!st.problem.isEmpty())
        text = QStringLiteral("Chưa kết nối được: %1").arg(st.problem.simplified());
    else
        text = QStringLiteral("Đang kết nối...");
    const QString waiting = waitingLine(st, link.sending());
    if (!waiting.isEmpty())
        text += QLatin1Char('\n') + waiting;
    // The label is set only when its text differs, so refresh ticks with nothing new leave it
    // alone.
    if (m_statusLine->text() != text)
        m_statusLine->setText(text);
}

} // namespace kt::progress

#include "moc_classroompage.cpp"

/*
 * Collects Qt's messages in a list while a guard exists, ends the process with one line if a fatal
 * one arrives, and otherwise replays the list when the guard is destroyed.
 */
#include "app/startup_guard.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace clipora {

namespace {

struct HeldMessage {
    QtMsgType type;
    QString text;
};

QtMessageHandler g_previousHandler = nullptr;
// Shared by the guard and HoldMessage, so only one guard may exist at a time; the list must be
// there before the handler is installed.
std::vector<HeldMessage>* g_heldMessages = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtFatalMsg) {
        g_heldMessages->push_back({type, text});
        return;
    }
    // The most telling line is usually the first warning ("could not connect to
    // display"), not the fatal one that follows it.
    const QString reason = g_heldMessages->empty() ? text : g_heldMessages->front().text;
    std::fprintf(stderr, "clipora: cannot open the window: %s\n",
                 reason.simplified().toLocal8Bit().constData());
    // _Exit need not flush open streams, and it skips static destructors and atexit handlers.
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

StartupGuard::StartupGuard()
{
    g_heldMessages = new std::vector<HeldMessage>();
    g_previousHandler = qInstallMessageHandler(HoldMessage);
}

StartupGuard::~StartupGuard()
{
    // The old handler goes back first, so a message raised during the replay is not appended to
    // the list being walked.
    qInstallMessageHandler(g_previousHandler);
    for (const HeldMessage& message : *g_heldMessages) {
        if (g_previousHandler != nullptr) {
            g_previousHandler(message.type, QMessageLogContext(), message.text);
        } else {
            std::fprintf(stderr, "%s\n", message.text.toLocal8Bit().constData());
        }
    }
    delete g_heldMessages;
    g_heldMessages = nullptr;
}

}  // namespace clipora

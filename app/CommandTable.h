#pragma once

#include <QObject>

#include <map>
#include <vector>

class CommandTarget;
class QAction;
class QWidget;

// One QAction per command: its menu text, accelerators, status-bar prompt and tool tip. Commands
// are offered along a route of targets (active view, document, frame, application); an update
// pass sets each action's enabled and checked state from the first target that handles it, and a
// command no target handles is disabled.
class CCommandTable : public QObject
{
    Q_OBJECT

public:
    struct Command
    {
        int id;
        const char* text;   // menu text; "\t" starts the accelerator shown
        const char* prompt; // status-bar prompt; "\n" starts the tool tip
    };

    struct Accelerator
    {
        int id;
        const char* keys;
    };

    // The actions are children of owner, so their accelerators work in the owner's window.
    explicit CCommandTable(QWidget* owner);

    static const std::vector<Command>& Commands();
    static const std::vector<Accelerator>& Accelerators();
    static const Command* Find(int id);
    // The prompt's two halves: the status text before "\n" and the tool tip after it.
    static QString StatusText(const Command& command);
    static QString ToolTip(const Command& command);

    QAction* Action(int id) const;

    // Runs the command through the first target that handles it, when it is enabled. False when
    // no target runs it.
    bool Execute(int id, const std::vector<CommandTarget*>& route) const;
    void UpdateStates(const std::vector<CommandTarget*>& route) const;

signals:
    void commandTriggered(int id);

private:
    std::map<int, QAction*> actions;
};

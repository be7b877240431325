#pragma once

#include <QString>
#include <QWidget>

#include <type_traits>

struct ShadowParams;
class CModelessPropSheet;
class QButtonGroup;
class QCheckBox;
class QHBoxLayout;
class QPushButton;

// A page of the properties sheet. A page never touches an element: it keeps its own copy of the
// values it shows (its page values, in the element's own units), which the sheet loads from the
// element and copies back into it. Every change the user makes on a page ends in one ApplyPage,
// which asks the active card view to record an undo level and have the sheet copy the page values
// into the element.
//
// Loading (Refresh) puts the page values into the controls; saving (SaveControls) reads back what
// the controls hold and no handler took already. While the sheet loads or rebuilds its pages they
// are muted: the handlers, which react to the user's own signals only, do nothing, so an edit left
// while the pages change never applies to the element that is shown next.
class CPropertyPage : public QWidget
{
    Q_OBJECT

public:
    // sheet is null for a page shown outside a properties sheet: it then applies nothing.
    CPropertyPage(const QString& caption, CModelessPropSheet* sheet);

    const QString& Caption() const { return caption; }
    CModelessPropSheet* Sheet() const { return sheet; }

    // The page values into the controls, muted.
    void Refresh();
    // The controls that no handler reads into the page values.
    virtual void SaveControls() {}

    // Saves the controls and sends the active card view the properties message with wParam; does
    // nothing outside a sheet, while muted, or (after saving) without an active view. This is where
    // a failure of the apply ends, written to the log: the view has left the card as it was.
    virtual void ApplyPage(int wParam = 0);

    bool Muted() const;

    // Holds a page's handlers off while it lives.
    class Mute
    {
    public:
        explicit Mute(CPropertyPage& page);
        ~Mute();
        Mute(const Mute&) = delete;
        Mute& operator=(const Mute&) = delete;

    private:
        CPropertyPage& page;
    };

protected:
    virtual void LoadControls() = 0;

    // A page the sheet hides while one of its controls holds the focus would pass the focus along
    // the main window's chain, into another card's window when one comes next, which would make
    // that card the active one while the sheet is still switching pages. The focus stays in the
    // sheet instead; Tab on a shown page moves on as usual.
    bool focusNextPrevChild(bool next) override;

    // Connects a user signal of a control to a handler that runs only while the page is not
    // muted. The handler takes the signal's arguments, or none.
    template <class Sender, class Signal, class Handler>
    void OnUser(Sender* sender, Signal signal, Handler handler)
    {
        connect(sender, signal, this, [this, handler](auto... arguments) {
            if (Muted())
                return;
            if constexpr (std::is_invocable_v<Handler, decltype(arguments)...>)
                handler(arguments...);
            else
                handler();
        });
    }

    // Checks the radio button of that id in the group, or none when no button has it.
    static void ShowChoice(QButtonGroup& group, int id);

    // The "Apply" button at the foot of a page.
    QPushButton* MakeApplyButton();

    // "Show Shadow" and the "..." button that opens the shadow dialog, side by side.
    struct ShadowControls
    {
        QCheckBox* showShadow;
        QPushButton* settings;
        QHBoxLayout* row;
    };
    static ShadowControls MakeShadowControls(QWidget* parent);

    // The shadow dialog on a copy of params. On OK the copy comes back, the page applies, and, when
    // the dialog's values are for every object, the active view gives them to every element.
    void EditShadow(ShadowParams& params);

private:
    void SendShadowToAll(const ShadowParams& params);

    QString caption;
    CModelessPropSheet* sheet;
    int muteDepth = 0;
};

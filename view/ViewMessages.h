#pragma once

struct ImageEffectParams;
struct ShadowParams;

// What the property pages, the effect dialogs and the shadow dialog ask of the card view whose
// element they edit. The calls are synchronous, in place of the private window messages whose
// numbers they keep; each acts on the first element of the document's selection and does nothing
// without one.
class IViewMessages
{
public:
    static constexpr int WM_PROPERTIES_APPLY = 0x401;
    static constexpr int WM_IMAGE_EFFECT = 0x403;
    static constexpr int WM_IMAGE_EDIT_BACKUP = 0x404;
    static constexpr int WM_SHADOW_TO_ALL = 0x405;

    virtual ~IViewMessages() = default;

    // Records an undo level, has the properties sheet copy its page values into the element, marks
    // the document modified and redraws, as one edit: a failure leaves the card as it was and
    // reaches the caller. refreshPictureAlpha 1 puts a picture's new opacity into its pixels.
    virtual void OnPropertiesApply(int refreshPictureAlpha) = 0;
    // Applies an image effect (ImageEffectId) to a selected picture; a null record is ignored.
    virtual void OnImageEffect(int effectId, const ImageEffectParams* params) = 0;
    // 1 keeps a backup of the picture for an effect dialog's previews, 0 restores it, -1 nothing.
    virtual void OnImageEditBackup(int mode) = 0;
    // Every element of both sides, and every element drawn later, takes the record's shadow colour,
    // transparency and offsets; a null record is ignored.
    virtual void OnShadowToAll(const ShadowParams* params) = 0;
};

#pragma once

class CPlaketsDoc;

// The start of a new card: the new-card dialog (ModalDialog<NewCardChoice>) chooses a template, a
// background, the card size and the sides. A template is read into the document and scaled from
// its own card size to the chosen one about the card's corner, its placeholders filled from the
// profile; the background picture goes to the bottom of the front. Cancel keeps the default card.
// A template that cannot be read, or whose card has no width or height, is not used and the user
// is told; the card goes on without it.
void RunNewCardWizard(CPlaketsDoc& document);

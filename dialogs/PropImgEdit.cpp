#include "dialogs/PropImgEdit.h"

CPropImgEdit::CPropImgEdit(CModelessPropSheet* sheet)
    : CPropertyPage(QStringLiteral("Image"), sheet)
{
    setObjectName(QStringLiteral("ImagePage"));
}

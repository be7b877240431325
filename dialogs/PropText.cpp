#include "dialogs/PropText.h"

CPropText::CPropText(CModelessPropSheet* sheet)
    : CPropertyPage(QStringLiteral("Text"), sheet)
{
    setObjectName(QStringLiteral("TextPage"));
}

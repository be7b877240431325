/*
 * Hands the static runtime class objects of CElement and of the concrete element classes to a
 * registry in a single pass. The list in the loop decides what gets registered here, so a new
 * element class needs both its header above and an entry in that list.
 */
#include "elements/ElementClasses.h"

#include "elements/BkgImage.h"
#include "elements/CalloutBL.h"
#include "elements/CalloutBR.h"
#include "elements/Circle.h"
#include "elements/ClosedCurve.h"
#include "elements/Element.h"
#include "elements/FreehandLine.h"
#include "elements/KvImage.h"
#include "elements/Line.h"
#include "elements/RectRound.h"
#include "elements/Rectangle.h"
#include "elements/Rhombus.h"
#include "elements/ShapeArrowL.h"
#include "elements/ShapeArrowR.h"
#include "elements/ShapeExplosion.h"
#include "elements/ShapeMoon.h"
#include "elements/ShapeParallelo.h"
#include "elements/ShapeStar.h"
#include "elements/ShapeSun.h"
#include "elements/Text.h"
#include "elements/Triangle.h"

void RegisterElementClasses(ClassRegistry& registry)
{
    // The list holds addresses of static members, so nothing is copied or owned here. Each address
    // is non-null, which is why the loop dereferences it without a test.
    for (const CRuntimeClass* runtimeClass :
         {&CBkgImage::runtimeClass,     &CCalloutBL::runtimeClass,      &CCalloutBR::runtimeClass,
          &CCircle::runtimeClass,       &CClosedCurve::runtimeClass,    &CElement::runtimeClass,
          &CFreehandLine::runtimeClass, &CKvImage::runtimeClass,        &CLine::runtimeClass,
          &CRectangle::runtimeClass,    &CRectRound::runtimeClass,      &CRhombus::runtimeClass,
          &CShapeArrowL::runtimeClass,  &CShapeArrowR::runtimeClass,    &CShapeExplosion::runtimeClass,
          &CShapeMoon::runtimeClass,    &CShapeParallelo::runtimeClass, &CShapeStar::runtimeClass,
          &CShapeSun::runtimeClass,     &CText::runtimeClass,           &CTriangle::runtimeClass})
        registry.Register(*runtimeClass);
}

/*
 * Declares the function that turns a visitor's kind into a figure.
 */
#pragma once

#include "catalogue/Visitors.h"
#include "people/Person.h"

namespace content {

Person Visitor(const VisitorKind& kind);

} // namespace content

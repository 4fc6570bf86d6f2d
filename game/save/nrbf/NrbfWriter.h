#pragma once
// Writes an object graph as a binary object stream in the order and shapes
// .NET's binary formatter uses: the root first, then every referenced object
// in the order it was first met (breadth first); structs nested where they
// are used under negative ids; one library record per library before its
// first use; a class's member layout written once and referred to by later
// instances; runs of null array elements folded. Object ids come from one
// counter, as the formatter counts them, so a graph the formatter would write
// comes out byte for byte the same.
#include <string>

#include "game/save/nrbf/NrbfReader.h"
#include "game/save/nrbf/NrbfValue.h"

namespace Korvel::nrbf {

// The root must be a class instance or an array. Throws std::invalid_argument
// on a graph no stream can hold (a reference value, a struct reached by pointer twice).
std::string Encode(const Value& root);
// Writes a stream read before again; its references are followed through the document.
std::string Encode(const Document& document);

}  // namespace Korvel::nrbf

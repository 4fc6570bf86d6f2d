#pragma once
// Inside a record's Fields(V& v): one saved field, under its own name.
#define KORVEL_FIELD(name) v(#name, name)

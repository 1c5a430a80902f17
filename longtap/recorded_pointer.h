#pragma once
// The pointer state recorded for the terminal ("pointer.txt" beside the launcher), brought
// to the user who logs on: the launcher starts from the machine's Run entry at each logon.

namespace longtap {

// Hides or shows this user's pointer as the manager does, when the record names the other
// state; the user's own arrow goes into "cursor.dat" beside the launcher before hiding. The
// record stays: it is the wish for whoever logs on next, too.
void applyRecordedPointer();

}  // namespace longtap

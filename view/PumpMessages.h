#pragma once

// Lets a long job on the user-interface thread keep the windows painted: handles the events that
// are waiting, except user input. A request to close a window while the job runs is held back (so
// nothing the job works on can go away) and made again once the job has returned to the event
// loop. Returns false once such a close was requested, so the job can stop early.
bool PumpMessages();

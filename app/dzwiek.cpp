/*
 * Gives GrajDzwiek a body that ignores the name and returns at once.
 */
#include "app/dzwiek.h"

void GrajDzwiek(const QString&) {}

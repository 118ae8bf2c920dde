/*
 * Reports on the race in input.txt and exits with the report's status.
 */
#include "be_ki/kimenet.h"
#include "verseny/enor.h"
#include "verseny/jelentes.h"

#include <new>
#include <string>

int main() {
  try {
    Enor t("input.txt");
    return jelentes(t, [](std::string &sor) { sorKiir(sor); });
  } catch (const std::bad_alloc &) {
    // Status 2 is distinct from the report's 0 and 3.
    kilepSor("Nincs eleg memoria", 2);
  }
}

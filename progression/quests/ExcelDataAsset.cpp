/*
 * Visits the identifying and spreadsheet-source fields that derived assets share, ahead of their
 * own.
 */
#include "progression/quests/ExcelDataAsset.h"

namespace Vornel::Util {

void ExcelDataAsset::VisitFields(Engine::FieldVisitor& v) {
    v("StringID", StringID);
    v("ID", ID);
    v("excellFilePath", excellFilePath);
    v("excellLastModifiedDate", excellLastModifiedDate);
}

}  // namespace Vornel::Util

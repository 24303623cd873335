/*
 * Holds the one shared EventRecord, created on first use.
 */
#include "toolkit/core/event_record.h"

namespace toolkit {

EventRecord& TheEventRecord() {
    static EventRecord record;
    return record;
}

}  // namespace toolkit

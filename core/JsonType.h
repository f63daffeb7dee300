#pragma once

/// How a record becomes JSON: `Utility` maps the record's fields but not its dictionaries; `Mapper`
/// maps fields, text-keyed dictionaries as objects and lists as arrays. Every caller uses `Mapper`.
enum JsonType : int {
    Utility = 0,
    Mapper = 1,
};

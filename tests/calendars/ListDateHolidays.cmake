# Lists the date-holidays package's public weekday holidays into DIR/date-holidays.tsv, first
# installing the package from DIR's package-lock.json when it is missing or older than the lock.
foreach(tool NODE NPM)
  if(NOT ${tool} OR ${tool} MATCHES "NOTFOUND$")
    message(FATAL_ERROR "node and npm are needed to check the named calendars against date-holidays: scripts/setup installs them")
  endif()
endforeach()

if(NOT EXISTS "${DIR}/node_modules/.package-lock.json"
   OR "${DIR}/package-lock.json" IS_NEWER_THAN "${DIR}/node_modules/.package-lock.json")
  execute_process(COMMAND "${NPM}" ci --no-audit --no-fund --loglevel=error
                  WORKING_DIRECTORY "${DIR}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "npm ci in ${DIR} failed (${status}): date-holidays is installed from the npm registry")
  endif()
endif()

execute_process(COMMAND "${NODE}" list-date-holidays.js ${FIRST_YEAR} ${LAST_YEAR}
                WORKING_DIRECTORY "${DIR}" OUTPUT_FILE "${DIR}/date-holidays.tsv" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "node list-date-holidays.js failed (${status})")
endif()

\ir procampo.sql
\ir documentos.sql
\ir pago.sql
\ir reportes.sql
